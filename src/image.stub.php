<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon;

/**
 * An image made from one file: geometry operations and effects that a driver carries out on
 * the pixels, and output to a file or as encoded bytes.
 */
abstract class Image
{
    /** @var int */
    public const NONE = 1;
    /** @var int */
    public const WIDTH = 2;
    /** @var int */
    public const HEIGHT = 3;
    /** @var int */
    public const AUTO = 4;
    /** @var int */
    public const INVERSE = 5;
    /** @var int */
    public const PRECISE = 6;
    /** @var int */
    public const HORIZONTAL = 11;
    /** @var int */
    public const VERTICAL = 12;

    /** @var bool */
    protected static $checked = false;
    /** @var string|null */
    protected $file = null;
    /** @var int|null */
    protected $width = null;
    /** @var int|null */
    protected $height = null;
    /** @var int|null */
    protected $type = null;
    /** @var string|null */
    protected $mime = null;

    /**
     * Returns the absolute path of the image file.
     *
     * @return mixed the path
     */
    public function getFile() {}
    /**
     * Returns the current width in pixels.
     *
     * @return mixed the width
     */
    public function getWidth() {}
    /**
     * Returns the current height in pixels.
     *
     * @return mixed the height
     */
    public function getHeight() {}
    /**
     * Returns the image type number (1 GIF, 2 JPEG, 3 PNG, ...).
     *
     * @return mixed the type
     */
    public function getType() {}
    /**
     * Returns the MIME type of the image type.
     *
     * @return mixed the MIME type
     */
    public function getMime() {}
    /**
     * Creates an image object of a driver class.
     *
     * @param string $file the image file
     * @param string|null $driver the driver class; null or "" for Qon\Image\Gd
     * @return mixed the new image
     * @throws \Qon\Exception when the class is not an image driver, or as its constructor throws
     */
    public static function factory(string $file, ?string $driver = null) {}
    /**
     * Resolves the path and records the image's size, type and MIME type; the pixels are decoded
     * later.
     *
     * @param string $file the image file
     * @throws \Qon\Exception when the path does not resolve or the file is not an image
     */
    public function __construct(string $file) {}
    /**
     * Returns the image encoded in its own format, as render() gives it.
     *
     * @return string the bytes
     */
    public function __toString(): string {}
    /**
     * Scales the image.
     *
     * @param int|null $width the new width; null to follow the height
     * @param int|null $height the new height; null to follow the width
     * @param int|null $master which side decides: NONE, WIDTH, HEIGHT, AUTO, INVERSE or PRECISE;
     *   null keeps both sizes as given
     * @return Image the image
     */
    public function resize(?int $width = null, ?int $height = null, ?int $master = null): Image {}
    /**
     * Keeps a region of the image.
     *
     * @param int $width the width of the region (at most the image's)
     * @param int $height the height of the region
     * @param mixed $offsetX the left edge: null to centre, true for the far edge, a negative value
     *   from the far edge
     * @param mixed $offsetY the top edge, as offsetX
     * @return Image the image
     */
    public function crop(int $width, int $height, $offsetX = null, $offsetY = null): Image {}
    /**
     * Turns the image.
     *
     * @param int $degrees the angle, clockwise; taken into -180 to 180
     * @return Image the image
     */
    public function rotate(int $degrees): Image {}
    /**
     * Mirrors the image.
     *
     * @param int $direction HORIZONTAL (left to right) or VERTICAL (top to bottom)
     * @return Image the image
     */
    public function flip(int $direction): Image {}
    /**
     * Sharpens the image.
     *
     * @param int $amount the strength, taken into 1 to 100
     * @return Image the image
     */
    public function sharpen(int $amount): Image {}
    /**
     * Adds a mirrored, fading copy of the bottom rows below the image.
     *
     * @param int|null $height how many rows; null for none, at most the image's height
     * @param int $opacity the opacity of the copy, 1 to 100
     * @param bool $fadeIn whether the copy fades in instead of out
     * @return Image the image
     */
    public function reflection(?int $height = null, int $opacity = 100, bool $fadeIn = false): Image {}
    /**
     * Draws another image over this one.
     *
     * @param Image $watermark the image to draw
     * @param int|null $offsetX the left edge: null for 0, true for the far edge, a negative value
     *   from the far edge
     * @param int|null $offsetY the top edge, as offsetX
     * @param int $opacity the opacity of the watermark, 1 to 100
     * @return Image the image
     */
    public function watermark(Image $watermark, ?int $offsetX = null, ?int $offsetY = null, int $opacity = 100): Image {}
    /**
     * Puts the image over a solid colour.
     *
     * @param string $color the colour as hexadecimal digits, with or without "#" (rgb or rrggbb)
     * @param int $opacity the opacity of the colour, 1 to 100
     * @return Image the image
     */
    public function background(string $color, int $opacity = 100): Image {}
    /**
     * Writes the image to a file, in the format of the file's extension.
     *
     * @param string|null $file the file; null or "" for the image's own file
     * @param int $quality the quality, 1 to 100
     * @return mixed the driver's result: true when written
     * @throws \Qon\Exception when the file or its directory is not writable
     */
    public function save(?string $file = null, int $quality = 100) {}
    /**
     * Returns the image encoded in a format.
     *
     * @param string|null $type the format (jpg, png, gif); null or "" for the image's own
     * @param int $quality the quality, 1 to 100
     * @return mixed the encoded bytes
     */
    public function render(?string $type = null, int $quality = 100) {}

    /**
     * Scales the pixels to exactly the given size and records it.
     *
     * @param int $width the width in pixels
     * @param int $height the height in pixels
     * @return mixed
     */
    abstract protected function doResize(int $width, int $height);
    /**
     * Keeps the region of the given size at the given top-left corner and records the size.
     *
     * @param int $width the region's width
     * @param int $height the region's height
     * @param int $offset_x its left edge
     * @param int $offset_y its top edge
     * @return mixed
     */
    abstract protected function doCrop(int $width, int $height, int $offset_x, int $offset_y);
    /**
     * Turns the pixels and records the turned size.
     *
     * @param int $degrees the angle, clockwise, -180 to 180
     * @return mixed
     */
    abstract protected function doRotate(int $degrees);
    /**
     * Mirrors the pixels.
     *
     * @param int $direction HORIZONTAL or VERTICAL
     * @return mixed
     */
    abstract protected function doFlip(int $direction);
    /**
     * Sharpens the pixels.
     *
     * @param int $amount the strength, 1 to 100
     * @return mixed
     */
    abstract protected function doSharpen(int $amount);
    /**
     * Adds the reflection rows below the image and records the new size.
     *
     * @param int $height the rows of reflection
     * @param int $opacity the opacity, 1 to 100
     * @param bool $fadeIn whether it fades in
     * @return mixed
     */
    abstract protected function doReflection(int $height, int $opacity, bool $fadeIn);
    /**
     * Draws another image over this one.
     *
     * @param Image $image the watermark
     * @param int $offsetX its left edge
     * @param int $offsetY its top edge
     * @param int $opacity its opacity, 1 to 100
     * @return mixed
     */
    abstract protected function doWatermark(Image $image, int $offsetX, int $offsetY, int $opacity);
    /**
     * Composites the image over a solid colour.
     *
     * @param int $r red, 0 to 255
     * @param int $g green, 0 to 255
     * @param int $b blue, 0 to 255
     * @param int $opacity the colour's opacity, 1 to 100
     * @return mixed
     */
    abstract protected function doBackground(int $r, int $g, int $b, int $opacity);
    /**
     * Encodes the image into a file and records the format written.
     *
     * @param string $file the file
     * @param int $quality the quality, 1 to 100
     * @return bool whether it was written
     */
    abstract protected function doSave(string $file, int $quality): bool;
    /**
     * Encodes the image and records the format written.
     *
     * @param string $type the format; "" for the image's own
     * @param int $quality the quality, 1 to 100
     * @return string the encoded bytes
     */
    abstract protected function doRender(string $type, int $quality): string;
}
