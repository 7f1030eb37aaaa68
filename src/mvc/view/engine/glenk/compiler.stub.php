<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc\View\Engine\Glenk;

/**
 * Compiles a template file to PHP.
 */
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

    /**
     * The parser.
     *
     * @return mixed the parser as stored
     */
    public function getParser() {}

    /**
     * Makes a compiler with a new parser.
     *
     * @param mixed $view the view, or null
     */
    public function __construct($view = null) {}

    /**
     * Compiles a template file.
     *
     * @param string $path the file's path
     * @return mixed the PHP text
     * @throws \Qon\Exception when the file cannot be read or parsed
     */
    public function compile(string $path) {}

    /**
     * The PHP text of the last compile.
     *
     * @return string the text
     */
    public function __toString(): string {}
}
