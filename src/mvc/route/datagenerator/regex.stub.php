<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc\Route\DataGenerator;

/**
 * Base of the fast router's data generators: static routes in a map, variable
 * routes combined into regular expressions of a few routes each.
 */
abstract class Regex implements \Qon\Mvc\Route\DataGenerator\DataGeneratorInterface
{
    /** @var mixed */
    protected $staticRoutes = null;
    /** @var mixed */
    protected $methodToRegexToRoutesMap = null;

    /**
     * How many routes one combined expression holds.
     *
     * @return mixed the number
     */
    abstract protected function getApproxChunkSize();

    /**
     * Combines some variable routes into one expression.
     *
     * @param mixed $regexToRoutesMap route expression => route
     * @return mixed the chunk: ["regex" => ..., "routeMap" => ...]
     */
    abstract protected function processChunk($regexToRoutesMap);

    /**
     * Adds one route variant.
     *
     * @param mixed $httpMethod the method
     * @param mixed $routeData a route variant: a list of literal texts and
     *   [name, regex] pairs
     * @param mixed $handler the route's handler value
     * @return mixed null
     * @throws \Qon\Exception for a route that is added twice or is
     *   shadowed by a variable route
     */
    public function addRoute($httpMethod, $routeData, $handler) {}

    /**
     * The route data.
     *
     * @return mixed [static route map, variable route data]
     */
    public function getData() {}

    /**
     * Combines the variable routes of each method into chunks.
     *
     * @return mixed method => list of chunks
     */
    protected function generateVariableRouteData() {}

    /**
     * The size of the chunks for some number of routes.
     *
     * @param mixed $count the number of routes
     * @return mixed the chunk size
     */
    protected function computeChunkSize($count) {}

    /**
     * Whether a variant has no placeholder.
     *
     * @param mixed $routeData a route variant: a list of literal texts and
     *   [name, regex] pairs
     * @return mixed
     */
    protected function isStaticRoute($routeData) {}

    /**
     * Adds a route without placeholders.
     *
     * @param mixed $httpMethod the method
     * @param mixed $routeData a route variant: a list of literal texts and
     *   [name, regex] pairs
     * @param mixed $handler the handler value
     * @return mixed null
     */
    protected function addStaticRoute($httpMethod, $routeData, $handler) {}

    /**
     * Adds a route with placeholders.
     *
     * @param mixed $httpMethod the method
     * @param mixed $routeData a route variant: a list of literal texts and
     *   [name, regex] pairs
     * @param mixed $handler the handler value
     * @return mixed null
     */
    protected function addVariableRoute($httpMethod, $routeData, $handler) {}

    /**
     * The expression and the variable names of a variant.
     *
     * @param mixed $routeData a route variant: a list of literal texts and
     *   [name, regex] pairs
     * @return mixed [expression, variables]
     */
    protected function buildRegexForRoute($routeData) {}
}
