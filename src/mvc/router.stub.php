<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc;

class Router
{
    /** @var mixed */
    protected $routes = null;
    /** @var mixed */
    protected $route = "default";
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
    protected $silent = false;
    /** @var mixed */
    protected $defaultModule = "default";
    /** @var mixed */
    protected $defaultHandler = "index";
    /** @var mixed */
    protected $defaultAction = "index";

    /** @return mixed */
    public function getRoutes() {}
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
    /** @return mixed */
    public function getSilent() {}
    /**
     * @param mixed $silent
     * @return mixed
     */
    public function setSilent($silent) {}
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
    /**
     * @param mixed $method
     * @return mixed
     */
    public function addRoute(string $name, string $uri, ?array $regex = null, $method = "*") {}
    /** @return mixed */
    public function getRoute(?string $name = null) {}
    /** @return mixed */
    public function getRouteName(Route $route) {}
    /** @return mixed */
    public function cache(?string $file = null) {}
    /** @return mixed */
    public function defaults(array $defaults) {}
    /** @return mixed */
    public function setRoutes(?array $routes = null) {}
    /** @return mixed */
    public function handle(?string $method = null, ?string $uri = null) {}
    /** @return mixed */
    public function match(?string $uri = null, ?string $method = null) {}
    /** @return mixed */
    public function uri(array $params, string $method = "*") {}
}
