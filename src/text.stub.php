<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon;

class Text
{
    /** @var int */
    public const ALNUM = 0;
    /** @var int */
    public const ALPHA = 1;
    /** @var int */
    public const HEXDEC = 2;
    /** @var int */
    public const NUMERIC = 3;
    /** @var int */
    public const NOZERO = 4;

    /**
     * @param mixed $length
     * @return mixed
     */
    public function random(int $type = 0, $length = 8) {}
}
