<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc;

/**
 * The fast router: routes compiled once into combined regular expressions
 * (optionally cached in a file) and matched by a route data dispatcher.
 */
class FastRouter
{
    /** @var int */
    public const NOT_FOUND = 0;
    /** @var int */
    public const FOUND = 1;
    /** @var int */
    public const METHOD_NOT_ALLOWED = 2;

    /** @var mixed */
    protected $defaultModule = "default";
    /** @var mixed */
    protected $defaultHandler = "index";
    /** @var mixed */
    protected $defaultAction = "index";
    /** @var mixed */
    protected $method = null;
    /** @var mixed */
    protected $module = null;
    /** @var mixed */
    protected $handler = null;
    /** @var mixed */
    protected $action = null;
    /** @var mixed */
    protected $params = null;
    /** @var mixed */
    protected $ready = false;
    /** @var mixed */
    protected $silent = false;
    /** @var mixed */
    protected $options = null;
    /** @var mixed */
    protected $routes = null;
    /** @var mixed */
    protected $collector = null;
    /** @var mixed */
    protected $dispatcher = null;

    /**
     * The default module.
     *
     * @return mixed the default module as stored
     */
    public function getDefaultModule() {}

    /**
     * Sets the default module.
     *
     * @param mixed $defaultModule the default module
     * @return mixed the object itself
     */
    public function setDefaultModule($defaultModule) {}

    /**
     * The default handler.
     *
     * @return mixed the default handler as stored
     */
    public function getDefaultHandler() {}

    /**
     * Sets the default handler.
     *
     * @param mixed $defaultHandler the default handler
     * @return mixed the object itself
     */
    public function setDefaultHandler($defaultHandler) {}

    /**
     * The default action.
     *
     * @return mixed the default action as stored
     */
    public function getDefaultAction() {}

    /**
     * Sets the default action.
     *
     * @param mixed $defaultAction the default action
     * @return mixed the object itself
     */
    public function setDefaultAction($defaultAction) {}

    /**
     * The method of the last request handled.
     *
     * @return mixed the method of the last request handled as stored
     */
    public function getMethod() {}

    /**
     * The module of the last route result.
     *
     * @return mixed the module of the last route result as stored
     */
    public function getModule() {}

    /**
     * The handler of the last route result.
     *
     * @return mixed the handler of the last route result as stored
     */
    public function getHandler() {}

    /**
     * The action of the last route result.
     *
     * @return mixed the action of the last route result as stored
     */
    public function getAction() {}

    /**
     * The parameters of the last route result.
     *
     * @return mixed the parameters of the last route result as stored
     */
    public function getParams() {}

    /**
     * Sets silent mode: a request no route accepts is answered with a 404 or
     * 405 response instead of an exception.
     *
     * @param mixed $silent the flag
     * @return mixed the router
     */
    public function setSilent($silent) {}

    /**
     * The options.
     *
     * @return mixed the options as stored
     */
    public function getOptions() {}

    /**
     * The route definitions.
     *
     * @return mixed the route definitions as stored
     */
    public function getRoutes() {}

    /**
     * Sets the route definitions.
     *
     * @param mixed $routes a list of [method, pattern, handler]
     * @return mixed the object itself
     */
    public function setRoutes($routes) {}

    /**
     * The route collector.
     *
     * @return mixed the route collector as stored
     */
    public function getCollector() {}

    /**
     * Sets the route collector.
     *
     * @param mixed $collector the route collector
     * @return mixed the object itself
     */
    public function setCollector($collector) {}

    /**
     * The route data dispatcher.
     *
     * @return mixed the route data dispatcher as stored
     */
    public function getDispatcher() {}

    /**
     * Sets the route data dispatcher.
     *
     * @param mixed $dispatcher the route data dispatcher
     * @return mixed the object itself
     */
    public function setDispatcher($dispatcher) {}

    /**
     * Sets the default module, handler and action from an array.
     *
     * @param array $defaults any of "module", "handler" and "action"
     * @return mixed the router
     */
    public function setDefaults(array $defaults) {}

    /**
     * Replaces the options.
     *
     * @param array $options "routeParser", "dataGenerator", "dispatcher"
     *   (class names), "cache" and "cacheFile"
     * @return mixed the router
     */
    public function setOptions(array $options) {}

    /**
     * Builds the route table: collects the routes and hands the route data,
     * generated or read from the cache file, to the dispatcher.
     *
     * @return mixed the router, or null when the cache file cannot be
     *   opened
     * @throws \Qon\Exception for a malformed or duplicate route
     */
    public function fastRoute() {}

    /**
     * Resolves a request to a route result.
     *
     * @param mixed $method the request method
     * @param mixed $uri the request URI
     * @return mixed the array "module", "handler", "action", "params", or
     *   in silent mode the response
     * @throws \Qon\Exception "The requested route could not be found"
     *   (404) or the one for a method not allowed (405)
     */
    public function handle($method = null, $uri = null) {}
}
