<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc\Route;

class Collector
{
    /** @var mixed */
    private $routeParser = null;
    /** @var mixed */
    private $dataGenerator = null;

    /**
     * @param mixed $routeParser
     * @return mixed
     */
    public function setRouteParser($routeParser) {}
    /**
     * @param mixed $dataGenerator
     * @return mixed
     */
    public function setDataGenerator($dataGenerator) {}
    public function __construct(?\Qon\Mvc\Route\Parser\ParserInterface $routeParser = null, ?\Qon\Mvc\Route\DataGenerator\DataGeneratorInterface $dataGenerator = null) {}
    /**
     * @param mixed $httpMethod
     * @param mixed $handler
     * @return mixed
     */
    public function addRoute($httpMethod, string $route, $handler = null) {}
    /** @return mixed */
    public function getData() {}
}
