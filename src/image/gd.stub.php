<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Image;

class Gd extends \Qon\Image
{
    /** @var int|null */
    protected static $bundled = null;
    /** @var mixed */
    protected $image = null;
    /** @var string|null */
    protected $createFunction = null;

    public function __construct(string $file) {}
    /** @return mixed */
    public static function check() {}
    public function __destruct() {}
    /** @return mixed */
    protected function loadImage() {}
    /** @return mixed */
    protected function doResize(int $width, int $height) {}
    /** @return mixed */
    protected function doCrop(int $width, int $height, int $offsetX, int $offsetY) {}
    /** @return mixed */
    protected function doRotate(int $degrees) {}
    /** @return mixed */
    protected function doFlip(int $direction) {}
    /** @return mixed */
    protected function doSharpen(int $amount) {}
    /** @return mixed */
    protected function doReflection(int $height, int $opacity, bool $fadeIn) {}
    /** @return mixed */
    protected function doWatermark(\Qon\Image $watermark, int $offsetX, int $offsetY, int $opacity) {}
    /** @return mixed */
    protected function doBackground(int $r, int $g, int $b, int $opacity) {}
    /** @param mixed $quality */
    protected function doSave(string $file, $quality = null): bool {}
    /** @param mixed $quality */
    protected function doRender(string $type, $quality): string {}
    /** @return mixed */
    protected function saveFunction(string $extension, int $quality) {}
    /** @return mixed */
    protected function create(int $width, int $height) {}
}
