<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc\Route\DataGenerator;

/**
 * Collects route variants into the data a route data dispatcher matches.
 */
interface DataGeneratorInterface
{
    /**
     * Adds one route variant.
     *
     * @param mixed $httpMethod the method
     * @param mixed $routeData the variant
     * @param mixed $handler the route's handler value
     * @return mixed
     */
    public function addRoute($httpMethod, $routeData, $handler);

    /**
     * The collected route data.
     *
     * @return mixed [static route map, variable route data]
     */
    public function getData();
}
