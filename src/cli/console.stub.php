<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Cli;

/**
 * The console application: routes the command line to a task of a module and colours
 * terminal text.
 */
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

    /**
     * Returns the registered modules.
     *
     * @return mixed name => options, or null
     */
    public function getModules() {}
    /**
     * Replaces the registered modules.
     *
     * @param mixed $modules name => options, stored unchanged
     * @return mixed the console
     */
    public function setModules($modules) {}
    /**
     * Sets up the console over a container, which then holds it as the "console" service.
     *
     * @param \Qon\Di|null $di the container; there is no fallback to the default one
     * @throws \RuntimeException when no container is given
     */
    public function __construct(?\Qon\Di $di = null) {}
    /**
     * Registers a module, replacing one of the same name.
     *
     * @param string $name the module's name; null counts as ""
     * @param array $options the module's options (className, path, ...)
     * @return mixed the console
     */
    public function addModule(string $name, array $options) {}
    /**
     * Routes the arguments with the "router" service and dispatches the route with the "dispatcher"
     * service.
     *
     * @param mixed $arguments the command line, the script name first (as $argv)
     * @return mixed the dispatcher's result: the task of the last dispatch
     * @throws \Qon\Exception when the arguments are not an array, or as the dispatch throws
     */
    public function handle($arguments = null) {}
    /**
     * Wraps text in the terminal's escape sequences for a colour, decoration and background, when
     * the setting qon.cli_colors is on.
     *
     * @param string $text the text; null counts as ""
     * @param int|null $color the colour constant; null for none
     * @param int $decoration NORMAL, BOLD_BRIGHT, UNDERLINE or INVERSE
     * @param int|null $bgColor the background constant (BG_...); null for none
     * @return mixed the wrapped text, or the text itself with the setting off
     */
    public function color(string $text, ?int $color = null, int $decoration = 0, ?int $bgColor = null) {}
    /**
     * Returns the text in cyan (36), as color() gives it.
     *
     * @param string $text the text; null counts as ""
     * @return mixed the text with its escape sequences
     */
    public function info(string $text) {}
    /**
     * Returns the text in green (32), as color() gives it.
     *
     * @param string $text the text; null counts as ""
     * @return mixed the text with its escape sequences
     */
    public function success(string $text) {}
    /**
     * Returns the text in yellow (33), as color() gives it.
     *
     * @param string $text the text; null counts as ""
     * @return mixed the text with its escape sequences
     */
    public function warning(string $text) {}
    /**
     * Returns the text in red (31), as color() gives it.
     *
     * @param string $text the text; null counts as ""
     * @return mixed the text with its escape sequences
     */
    public function error(string $text) {}
}
