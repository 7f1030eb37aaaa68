<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc\Route\DataGenerator;

interface DataGeneratorInterface
{
    /**
     * @param mixed $httpMethod
     * @param mixed $routeData
     * @param mixed $handler
     * @return mixed
     */
    public function addRoute($httpMethod, $routeData, $handler);
    /** @return mixed */
    public function getData();
}
