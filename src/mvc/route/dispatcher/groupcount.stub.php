<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc\Route\Dispatcher;

class GroupCount extends \Qon\Mvc\Route\Dispatcher\Regex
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
    public function __construct(array $data = []) {}
    /**
     * @param mixed $routeData
     * @param mixed $uri
     * @return mixed
     */
    protected function dispatchVariableRoute($routeData, $uri) {}
}
