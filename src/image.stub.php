<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon;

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

    /** @return mixed */
    public function getFile() {}
    /** @return mixed */
    public function getWidth() {}
    /** @return mixed */
    public function getHeight() {}
    /** @return mixed */
    public function getType() {}
    /** @return mixed */
    public function getMime() {}
    /** @return mixed */
    public static function factory(string $file, ?string $driver = null) {}
    public function __construct(string $file) {}
    public function __toString(): string {}
    public function resize(?int $width = null, ?int $height = null, ?int $master = null): Image {}
    /**
     * @param mixed $offsetX
     * @param mixed $offsetY
     */
    public function crop(int $width, int $height, $offsetX = null, $offsetY = null): Image {}
    public function rotate(int $degrees): Image {}
    public function flip(int $direction): Image {}
    public function sharpen(int $amount): Image {}
    public function reflection(?int $height = null, int $opacity = 100, bool $fadeIn = false): Image {}
    public function watermark(Image $watermark, ?int $offsetX = null, ?int $offsetY = null, int $opacity = 100): Image {}
    public function background(string $color, int $opacity = 100): Image {}
    /** @return mixed */
    public function save(?string $file = null, int $quality = 100) {}
    /** @return mixed */
    public function render(?string $type = null, int $quality = 100) {}

    /** @return mixed */
    abstract protected function doResize(int $width, int $height);
    /** @return mixed */
    abstract protected function doCrop(int $width, int $height, int $offset_x, int $offset_y);
    /** @return mixed */
    abstract protected function doRotate(int $degrees);
    /** @return mixed */
    abstract protected function doFlip(int $direction);
    /** @return mixed */
    abstract protected function doSharpen(int $amount);
    /** @return mixed */
    abstract protected function doReflection(int $height, int $opacity, bool $fadeIn);
    /** @return mixed */
    abstract protected function doWatermark(Image $image, int $offsetX, int $offsetY, int $opacity);
    /** @return mixed */
    abstract protected function doBackground(int $r, int $g, int $b, int $opacity);
    abstract protected function doSave(string $file, int $quality): bool;
    abstract protected function doRender(string $type, int $quality): string;
}
