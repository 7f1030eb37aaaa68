<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc\Route\Dispatcher;

abstract class Regex implements \Qon\Mvc\Route\Dispatcher\DispatcherInterface
{
    /** @var mixed */
    protected $staticRouteMap = null;
    /** @var mixed */
    protected $variableRouteData = null;

    /**
     * @param mixed $staticRouteMap
     * @return mixed
     */
    public function setStaticRouteMap($staticRouteMap) {}
    /**
     * @param mixed $variableRouteData
     * @return mixed
     */
    public function setVariableRouteData($variableRouteData) {}
    /** @return mixed */
    public function setData(array $data = []) {}
    /**
     * @param mixed $routeData
     * @param mixed $uri
     * @return mixed
     */
    abstract protected function dispatchVariableRoute($routeData, $uri);
    /** @return mixed */
    public function dispatch(string $httpMethod, string $uri) {}
}
