<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc;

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

    /** @return mixed */
    public function getDefaultModule() {}
    /**
     * @param mixed $defaultModule
     * @return mixed
     */
    public function setDefaultModule($defaultModule) {}
    /** @return mixed */
    public function getDefaultHandler() {}
    /**
     * @param mixed $defaultHandler
     * @return mixed
     */
    public function setDefaultHandler($defaultHandler) {}
    /** @return mixed */
    public function getDefaultAction() {}
    /**
     * @param mixed $defaultAction
     * @return mixed
     */
    public function setDefaultAction($defaultAction) {}
    /** @return mixed */
    public function getMethod() {}
    /** @return mixed */
    public function getModule() {}
    /** @return mixed */
    public function getHandler() {}
    /** @return mixed */
    public function getAction() {}
    /** @return mixed */
    public function getParams() {}
    /**
     * @param mixed $silent
     * @return mixed
     */
    public function setSilent($silent) {}
    /** @return mixed */
    public function getOptions() {}
    /** @return mixed */
    public function getRoutes() {}
    /**
     * @param mixed $routes
     * @return mixed
     */
    public function setRoutes($routes) {}
    /** @return mixed */
    public function getCollector() {}
    /**
     * @param mixed $collector
     * @return mixed
     */
    public function setCollector($collector) {}
    /** @return mixed */
    public function getDispatcher() {}
    /**
     * @param mixed $dispatcher
     * @return mixed
     */
    public function setDispatcher($dispatcher) {}
    /** @return mixed */
    public function setDefaults(array $defaults) {}
    /** @return mixed */
    public function setOptions(array $options) {}
    /** @return mixed */
    public function fastRoute() {}
    /**
     * @param mixed $method
     * @param mixed $uri
     * @return mixed
     */
    public function handle($method = null, $uri = null) {}
}
