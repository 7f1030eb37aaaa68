<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon;

/**
 * Random strings drawn from fixed character pools.
 */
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
     * A random string from one pool of characters.
     *
     * @param int $type the pool: ALNUM, ALPHA, HEXDEC, NUMERIC or NOZERO;
     *   any other value selects ALNUM
     * @param mixed $length the number of characters, read as an integer
     * @return mixed the string
     */
    public function random(int $type = 0, $length = 8) {}
}
