<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc\Route\Parser;

interface ParserInterface
{
    /**
     * @param mixed $route
     * @return mixed
     */
    public function parse($route);
}
