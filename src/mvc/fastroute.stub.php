<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc;

/**
 * One variable route of the fast router's data generator.
 */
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

    /**
     * Makes the route.
     *
     * @param string $httpMethod the method
     * @param mixed $handler the handler value
     * @param string $regex the route expression
     * @param array $variables placeholder name => placeholder name
     */
    public function __construct(string $httpMethod, $handler, string $regex, array $variables) {}

    /**
     * Whether the whole text matches the route's expression.
     *
     * @param string $str the text
     * @return bool
     */
    public function matches(string $str): bool {}
}
