<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon;

class Version
{
    /** @var int */
    public const DEV = 0;
    /** @var int */
    public const ALPHA = 1;
    /** @var int */
    public const BETA = 2;
    /** @var int */
    public const RC = 3;
    /** @var int */
    public const STABLE = 4;
    /** @var int */
    public const MAJOR = 1;
    /** @var int */
    public const MINOR = 8;
    /** @var int */
    public const PATCH = 0;
    /** @var int */
    public const STAGE = 4;
    /** @var int */
    public const BUILD = 0;

    /** @return mixed */
    public static function current() {}
    /** @return mixed */
    public static function get() {}
    /** @return mixed */
    public static function id() {}
}
