<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Image;

/**
 * The image driver over the gd extension.
 */
class Gd extends \Qon\Image
{
    /** @var int|null */
    protected static $bundled = null;
    /** @var mixed */
    protected $image = null;
    /** @var string|null */
    protected $createFunction = null;

    /**
     * Checks the platform once, records the image and picks the gd function that decodes its type.
     *
     * @param string $file the image file
     * @throws \Qon\Exception when gd is missing or too old, the file is not an image, or gd cannot
     *   decode its type
     */
    public function __construct(string $file) {}
    /**
     * Checks once per process that gd is loaded and at least version 2.0.1.
     *
     * @return mixed true
     * @throws \Qon\Exception when gd is missing or too old
     */
    public static function check() {}
    /**
     * Frees the decoded image.
     */
    public function __destruct() {}
    /**
     * Decodes the file, unless that was done already.
     *
     * @return mixed
     */
    protected function loadImage() {}
    /**
     * Scales the pixels to exactly the given size.
     *
     * @param int $width the width in pixels
     * @param int $height the height in pixels
     * @return mixed
     */
    protected function doResize(int $width, int $height) {}
    /**
     * Replaces the image by the region of the given size at the given top-left corner.
     *
     * @param int $width the region's width
     * @param int $height the region's height
     * @param int $offsetX its left edge
     * @param int $offsetY its top edge
     * @return mixed
     */
    protected function doCrop(int $width, int $height, int $offsetX, int $offsetY) {}
    /**
     * Turns the image on a canvas large enough to hold it.
     *
     * @param int $degrees the angle, clockwise
     * @return mixed
     */
    protected function doRotate(int $degrees) {}
    /**
     * Mirrors the image.
     *
     * @param int $direction HORIZONTAL mirrors left to right; any other value top to bottom
     * @return mixed
     */
    protected function doFlip(int $direction) {}
    /**
     * Sharpens the image by a 3 x 3 convolution.
     *
     * @param int $amount the strength, 1 to 100
     * @return mixed
     */
    protected function doSharpen(int $amount) {}
    /**
     * Adds a mirrored, fading copy of the bottom rows below the image.
     *
     * @param int $height the rows of reflection
     * @param int $opacity the opacity, 1 to 100
     * @param bool $fadeIn whether it fades in
     * @return mixed
     */
    protected function doReflection(int $height, int $opacity, bool $fadeIn) {}
    /**
     * Draws another image onto this one.
     *
     * @param \Qon\Image $watermark the watermark
     * @param int $offsetX its left edge
     * @param int $offsetY its top edge
     * @param int $opacity its opacity, 1 to 100
     * @return mixed
     */
    protected function doWatermark(\Qon\Image $watermark, int $offsetX, int $offsetY, int $opacity) {}
    /**
     * Composites the image over a solid colour.
     *
     * @param int $r red, 0 to 255
     * @param int $g green, 0 to 255
     * @param int $b blue, 0 to 255
     * @param int $opacity the colour's opacity, 1 to 100
     * @return mixed
     */
    protected function doBackground(int $r, int $g, int $b, int $opacity) {}
    /**
     * Encodes the image into a file in the format of its extension.
     *
     * @param string $file the file
     * @param mixed $quality the quality; null counts as 0
     * @return bool true
     * @throws \Qon\Exception when gd cannot encode that format
     */
    protected function doSave(string $file, $quality = null): bool {}
    /**
     * Encodes the image in a format.
     *
     * @param string $type the format; "" for the image's own
     * @param mixed $quality the quality
     * @return string the encoded bytes
     * @throws \Qon\Exception when gd cannot encode that format
     */
    protected function doRender(string $type, $quality): string {}
    /**
     * Picks the gd encoder of a format.
     *
     * @param string $extension jpg, jpeg, png or gif; "" for the image's own type
     * @param int $quality the quality for JPEG
     * @return mixed [encoder function, image type, quality argument (0 for none)]
     * @throws \Qon\Exception when gd cannot encode that format
     */
    protected function saveFunction(string $extension, int $quality) {}
    /**
     * Makes a true-colour canvas that keeps its alpha channel.
     *
     * @param int $width the width in pixels
     * @param int $height the height in pixels
     * @return mixed the gd image
     */
    protected function create(int $width, int $height) {}
}
