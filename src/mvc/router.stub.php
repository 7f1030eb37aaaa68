<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc;

/**
 * The pattern router: a table of named routes tried in order; the first that
 * accepts the request gives the module, handler, action and parameters.
 */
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

    /**
     * The route table.
     *
     * @return mixed the route table as stored
     */
    public function getRoutes() {}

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
     * The silent flag.
     *
     * @return mixed the silent flag as stored
     */
    public function getSilent() {}

    /**
     * Sets silent mode: a request no route accepts is answered with a 404
     * response instead of an exception.
     *
     * @param mixed $silent the flag
     * @return mixed the router
     */
    public function setSilent($silent) {}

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
     * Adds a route under a name.
     *
     * @param string $name the route name
     * @param string $uri the pattern
     * @param array|null $regex placeholder name => regular expression
     * @param mixed $method the accepted method or methods
     * @return mixed the new route
     */
    public function addRoute(string $name, string $uri, ?array $regex = null, $method = "*") {}

    /**
     * A route by name.
     *
     * @param string|null $name the name; null gives the route of the last
     *   request handled
     * @return mixed the route, or null
     */
    public function getRoute(?string $name = null) {}

    /**
     * The name of a route equal to the given one.
     *
     * @param Route $route the route
     * @return mixed the name, or false
     */
    public function getRouteName(Route $route) {}

    /**
     * Writes the route table to a file as PHP source.
     *
     * @param string|null $file the path
     * @return mixed true when written, false without a file name or when
     *   it cannot be written
     */
    public function cache(?string $file = null) {}

    /**
     * Sets the default module, controller and action from an array.
     *
     * @param array $defaults any of "module", "controller" and "action"
     * @return mixed the router
     */
    public function defaults(array $defaults) {}

    /**
     * Adds routes from a table; no rows add the default route set.
     *
     * @param array|null $routes name => [method, pattern, regex map,
     *   defaults]
     * @return mixed the router
     */
    public function setRoutes(?array $routes = null) {}

    /**
     * Resolves a request to a route result.
     *
     * @param string|null $method the request method (null as "")
     * @param string|null $uri the request URI (null as "")
     * @return mixed the array "module", "handler", "action", "params", or
     *   in silent mode the response
     * @throws \Qon\Exception when no route accepts the request
     */
    public function handle(?string $method = null, ?string $uri = null) {}

    /**
     * The first route that accepts a URI and a method.
     *
     * @param string|null $uri the URI
     * @param string|null $method the method
     * @return mixed the route; false when a pattern matched but its method
     *   was refused; null otherwise
     */
    public function match(?string $uri = null, ?string $method = null) {}

    /**
     * Builds a URI with the first route that can.
     *
     * @param array $params placeholder name => value
     * @param string $method the method the route must accept
     * @return mixed the URI, or null
     */
    public function uri(array $params, string $method = "*") {}
}
