<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc\View\Engine\Glenk;

class Compiler
{
    /** @var int */
    public const NEVER = 0;
    /** @var int */
    public const NOT_EXIST = 1;
    /** @var int */
    public const IF_CHANGE = 2;
    /** @var int */
    public const ALWAYS = 3;

    /** @var mixed */
    protected $view = null;
    /** @var mixed */
    protected $content = null;
    /** @var mixed */
    protected $parsed = null;
    /** @var mixed */
    protected $parser = null;

    /** @return mixed */
    public function getParser() {}
    /** @param mixed $view */
    public function __construct($view = null) {}
    /** @return mixed */
    public function compile(string $path) {}
    public function __toString(): string {}
}
