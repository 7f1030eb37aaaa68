<?php

/** @generate-class-entries */

namespace Qon\Mvc\Route\Parser;

interface ParserInterface
{
    /**
     * @param mixed $route
     * @return mixed
     */
    public function parse($route);
}
