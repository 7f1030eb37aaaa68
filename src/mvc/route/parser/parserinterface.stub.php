<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc\Route\Parser;

/**
 * Parses a route pattern of the fast router.
 */
interface ParserInterface
{
    /**
     * Parses a pattern into its variants.
     *
     * @param mixed $route the pattern
     * @return mixed the list of route variants
     */
    public function parse($route);
}
