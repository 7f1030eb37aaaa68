<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Cli;

class Console extends \Qon\Di\Access
{
    /** @var int */
    public const NORMAL = 0;
    /** @var int */
    public const BOLD_BRIGHT = 1;
    /** @var int */
    public const UNDERLINE = 4;
    /** @var int */
    public const INVERSE = 7;
    /** @var int */
    public const BLACK = 30;
    /** @var int */
    public const RED = 31;
    /** @var int */
    public const GREEN = 32;
    /** @var int */
    public const YELLOW = 33;
    /** @var int */
    public const BLUE = 34;
    /** @var int */
    public const MAGENTA = 35;
    /** @var int */
    public const CYAN = 36;
    /** @var int */
    public const LIGHTGRAY = 37;
    /** @var int */
    public const WHITE = 97;
    /** @var int */
    public const BG_BLACK = 40;
    /** @var int */
    public const BG_RED = 41;
    /** @var int */
    public const BG_GREEN = 42;
    /** @var int */
    public const BG_YELLOW = 43;
    /** @var int */
    public const BG_BLUE = 44;
    /** @var int */
    public const BG_MAGENTA = 45;
    /** @var int */
    public const BG_CYAN = 46;
    /** @var int */
    public const BG_LIGHTGRAY = 47;
    /** @var int */
    public const BG_WHITE = 107;

    /** @var mixed */
    protected $modules = null;

    /** @return mixed */
    public function getModules() {}
    /**
     * @param mixed $modules
     * @return mixed
     */
    public function setModules($modules) {}
    public function __construct(?\Qon\Di $di = null) {}
    /** @return mixed */
    public function addModule(string $name, array $options) {}
    /**
     * @param mixed $arguments
     * @return mixed
     */
    public function handle($arguments = null) {}
    /** @return mixed */
    public function color(string $text, ?int $color = null, int $decoration = 0, ?int $bgColor = null) {}
    /** @return mixed */
    public function info(string $text) {}
    /** @return mixed */
    public function success(string $text) {}
    /** @return mixed */
    public function warning(string $text) {}
    /** @return mixed */
    public function error(string $text) {}
}
