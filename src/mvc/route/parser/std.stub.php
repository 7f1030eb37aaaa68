<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc\Route\Parser;

class Std implements \Qon\Mvc\Route\Parser\ParserInterface
{
    /** @var string */
    public const VARIABLE_REGEX = '\{ \s* ([a-zA-Z_][a-zA-Z0-9_-]*) \s* (?: : \s* ([^{}]*(?:\{(?-1)\}[^{}]*)*) )? \}';
    /** @var string */
    public const DEFAULT_DISPATCH_REGEX = '[^/]+';

    /**
     * @param mixed $route
     * @return mixed
     */
    public function parse($route) {}
    /**
     * @param mixed $route
     * @return mixed
     */
    private function parsePlaceholders($route) {}
}
