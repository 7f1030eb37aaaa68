<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc\Route\DataGenerator;

abstract class Regex implements \Qon\Mvc\Route\DataGenerator\DataGeneratorInterface
{
    /** @var mixed */
    protected $staticRoutes = null;
    /** @var mixed */
    protected $methodToRegexToRoutesMap = null;

    /** @return mixed */
    abstract protected function getApproxChunkSize();
    /**
     * @param mixed $regexToRoutesMap
     * @return mixed
     */
    abstract protected function processChunk($regexToRoutesMap);
    /**
     * @param mixed $httpMethod
     * @param mixed $routeData
     * @param mixed $handler
     * @return mixed
     */
    public function addRoute($httpMethod, $routeData, $handler) {}
    /** @return mixed */
    public function getData() {}
    /** @return mixed */
    protected function generateVariableRouteData() {}
    /**
     * @param mixed $count
     * @return mixed
     */
    protected function computeChunkSize($count) {}
    /**
     * @param mixed $routeData
     * @return mixed
     */
    protected function isStaticRoute($routeData) {}
    /**
     * @param mixed $httpMethod
     * @param mixed $routeData
     * @param mixed $handler
     * @return mixed
     */
    protected function addStaticRoute($httpMethod, $routeData, $handler) {}
    /**
     * @param mixed $httpMethod
     * @param mixed $routeData
     * @param mixed $handler
     * @return mixed
     */
    protected function addVariableRoute($httpMethod, $routeData, $handler) {}
    /**
     * @param mixed $routeData
     * @return mixed
     */
    protected function buildRegexForRoute($routeData) {}
}
