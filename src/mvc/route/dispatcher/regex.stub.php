<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc\Route\Dispatcher;

/**
 * Base of the fast router's route data dispatchers.
 */
abstract class Regex implements \Qon\Mvc\Route\Dispatcher\DispatcherInterface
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
     * Sets both from a data generator's getData().
     *
     * @param array $data [static route map, variable route data]
     * @return mixed null
     */
    public function setData(array $data = []) {}

    /**
     * Matches a URI against the chunks of one method.
     *
     * @param mixed $routeData the chunks
     * @param mixed $uri the URI
     * @return mixed [1, handler, variables], or [0]
     */
    abstract protected function dispatchVariableRoute($routeData, $uri);

    /**
     * Matches a method and a URI: static routes first, then variable ones,
     * HEAD as GET, then routes for any method.
     *
     * @param string $httpMethod the method
     * @param string $uri the URI
     * @return mixed [0] not found, [1, handler, variables] found, [2,
     *   allowed methods] method not allowed
     */
    public function dispatch(string $httpMethod, string $uri) {}
}
