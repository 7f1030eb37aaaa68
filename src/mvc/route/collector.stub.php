<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc\Route;

/**
 * Collects the fast router's routes: parses each pattern and hands every
 * variant to the data generator.
 */
class Collector
{
    /** @var mixed */
    private $routeParser = null;
    /** @var mixed */
    private $dataGenerator = null;

    /**
     * Sets the route pattern parser.
     *
     * @param mixed $routeParser the parser
     * @return mixed the collector
     */
    public function setRouteParser($routeParser) {}

    /**
     * Sets the data generator.
     *
     * @param mixed $dataGenerator the generator
     * @return mixed the collector
     */
    public function setDataGenerator($dataGenerator) {}

    /**
     * Makes a collector.
     *
     * @param \Qon\Mvc\Route\Parser\ParserInterface|null $routeParser the
     *   parser (a new Qon\Mvc\Route\Parser\Std when null)
     * @param \Qon\Mvc\Route\DataGenerator\DataGeneratorInterface|null $dataGenerator
     *   the generator (a new GroupCount generator when null)
     */
    public function __construct(?\Qon\Mvc\Route\Parser\ParserInterface $routeParser = null, ?\Qon\Mvc\Route\DataGenerator\DataGeneratorInterface $dataGenerator = null) {}

    /**
     * Adds a route for one or more methods.
     *
     * @param mixed $httpMethod a method, or a list of methods
     * @param string $route the pattern
     * @param mixed $handler the handler value
     * @return mixed the collector
     */
    public function addRoute($httpMethod, string $route, $handler = null) {}

    /**
     * The route data of the generator.
     *
     * @return mixed what the generator's getData() returns
     */
    public function getData() {}
}
