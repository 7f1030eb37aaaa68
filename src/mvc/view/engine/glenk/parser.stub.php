<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc\View\Engine\Glenk;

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

    public function __construct() {}
    public function text(string $text): string {}
    public function parse(string $expression): string {}
    /**
     * @param mixed $control
     * @param mixed $expression
     */
    private function parseControl($control, $expression): string {}
    /** @param mixed $expression */
    private function parseEcho($expression): string {}
    /** @param mixed $expression */
    private function parseSet($expression): string {}
    /** @param mixed $expression */
    private function parseUse($expression): string {}
    /** @param mixed $tokens */
    private function doParse($tokens): string {}
    /**
     * @param mixed $token
     * @param mixed $prev
     * @param mixed $next
     * @return mixed
     */
    private function token($token, $prev = null, $next = null) {}
}
