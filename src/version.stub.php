<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon;

/**
 * The framework's version.
 */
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

    /**
     * The version as its parts.
     *
     * @return mixed the array "major", "minor", "patch", "stage", "build"
     */
    public static function current() {}

    /**
     * The version as text.
     *
     * @return mixed such as "1.8.0"
     */
    public static function get() {}

    /**
     * The version as one integer.
     *
     * @return mixed such as 1080040
     */
    public static function id() {}
}
