<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc\Route\Parser;

/**
 * The route pattern parser of the fast router: placeholders {name} or
 * {name:regex}, optional trailing parts in brackets.
 */
class Std implements \Qon\Mvc\Route\Parser\ParserInterface
{
    /** @var string */
    public const VARIABLE_REGEX = '\{ \s* ([a-zA-Z_][a-zA-Z0-9_-]*) \s* (?: : \s* ([^{}]*(?:\{(?-1)\}[^{}]*)*) )? \}';
    /** @var string */
    public const DEFAULT_DISPATCH_REGEX = '[^/]+';

    /**
     * Parses a pattern into its variants, one per optional part.
     *
     * @param mixed $route the pattern
     * @return mixed the list of variants: lists of literal texts and
     *   [name, regex] pairs
     * @throws \Qon\Exception for a malformed pattern
     */
    public function parse($route) {}

    /**
     * Parses a pattern without brackets.
     *
     * @param mixed $route the pattern
     * @return mixed one variant
     */
    private function parsePlaceholders($route) {}
}
