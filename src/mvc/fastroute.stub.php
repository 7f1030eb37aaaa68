<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc;

class FastRoute
{
    /** @var mixed */
    public $httpMethod = null;
    /** @var mixed */
    public $regex = null;
    /** @var mixed */
    public $variables = null;
    /** @var mixed */
    public $handler = null;

    /** @param mixed $handler */
    public function __construct(string $httpMethod, $handler, string $regex, array $variables) {}
    public function matches(string $str): bool {}
}
