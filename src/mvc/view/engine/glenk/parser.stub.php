<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc\View\Engine\Glenk;

/**
 * Parses template text: {{ echo }}, {% statements %} and {# comments #},
 * expressions with filters.
 */
class Parser
{
    /** @var int */
    public const NORMAL = 0;
    /** @var int */
    public const SHORTIF = 1;
    /** @var int */
    public const INARRAY = 2;

    /** @var mixed */
    protected $functions = null;
    /** @var mixed */
    protected $filters = null;
    /** @var mixed */
    protected $env = null;

    /**
     * Makes a parser with its tables.
     */
    public function __construct() {}

    /**
     * Turns template text into PHP.
     *
     * @param string $text the template text
     * @return string the PHP text
     * @throws \Qon\Exception for a malformed template
     */
    public function text(string $text): string {}

    /**
     * Turns one statement into PHP.
     *
     * @param string $expression the statement without its delimiters
     * @return string the PHP text
     */
    public function parse(string $expression): string {}

    /**
     * Turns a control statement (if, for, ...) into PHP.
     *
     * @param mixed $control the statement word
     * @param mixed $expression the rest
     * @return string the PHP text
     */
    private function parseControl($control, $expression): string {}

    /**
     * Turns an echo into PHP.
     *
     * @param mixed $expression the expression
     * @return string the PHP text
     */
    private function parseEcho($expression): string {}

    /**
     * Turns a set statement into PHP.
     *
     * @param mixed $expression the assignment
     * @return string the PHP text
     */
    private function parseSet($expression): string {}

    /**
     * Turns a use statement into PHP.
     *
     * @param mixed $expression the class names
     * @return string the PHP text
     */
    private function parseUse($expression): string {}

    /**
     * Turns the tokens of an expression into PHP.
     *
     * @param mixed $tokens the tokens
     * @return string the PHP text
     */
    private function doParse($tokens): string {}

    /**
     * Turns one token into PHP.
     *
     * @param mixed $token the token
     * @param mixed $prev the token before
     * @param mixed $next the token after
     * @return mixed the PHP text
     */
    private function token($token, $prev = null, $next = null) {}
}
