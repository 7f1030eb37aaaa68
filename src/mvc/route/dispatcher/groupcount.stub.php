<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc\Route\Dispatcher;

/**
 * The route data dispatcher for the data of the group-count generator.
 */
class GroupCount extends \Qon\Mvc\Route\Dispatcher\Regex
{
    /** @var mixed */
    protected $staticRouteMap = null;
    /** @var mixed */
    protected $variableRouteData = null;

    /**
     * Sets the map of static routes.
     *
     * @param mixed $staticRouteMap method => (URI => handler)
     * @return mixed the object itself
     */
    public function setStaticRouteMap($staticRouteMap) {}

    /**
     * Sets the chunks of variable routes.
     *
     * @param mixed $variableRouteData method => list of chunks
     * @return mixed the object itself
     */
    public function setVariableRouteData($variableRouteData) {}

    /**
     * Makes a dispatcher, with route data when given.
     *
     * @param array $data [static route map, variable route data], or
     *   nothing
     */
    public function __construct(array $data = []) {}

    /**
     * Matches a URI against the chunks of one method.
     *
     * @param mixed $routeData the chunks
     * @param mixed $uri the URI
     * @return mixed [1, handler, variables], or [0]
     */
    protected function dispatchVariableRoute($routeData, $uri) {}
}
