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

    public static function current(): array {}
    public static function get(): string {}
    public static function id(): int {}
}
