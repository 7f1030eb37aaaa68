<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon;

/**
 * The log levels, from EMERGENCY to DEBUG.
 */
class Log
{
    /** @var string */
    public const EMERGENCY = "emergency";
    /** @var string */
    public const ALERT = "alert";
    /** @var string */
    public const CRITICAL = "critical";
    /** @var string */
    public const ERROR = "error";
    /** @var string */
    public const WARNING = "warning";
    /** @var string */
    public const NOTICE = "notice";
    /** @var string */
    public const INFO = "info";
    /** @var string */
    public const DEBUG = "debug";
}
