<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc;

/**
 * The front controller: routes a request, dispatches it, renders the view and
 * sends the response, with the hooks of each step.
 */
class App extends \Qon\Di\Access
{
    /** @var mixed */
    protected $autoRender = true;
    /** @var mixed */
    protected $modules = null;

    /**
     * The automatic rendering flag.
     *
     * @return mixed the automatic rendering flag as stored
     */
    public function getAutoRender() {}

    /**
     * Sets the automatic rendering flag.
     *
     * @param mixed $autoRender whether the view of the action is rendered
     * @return mixed the object itself
     */
    public function setAutoRender($autoRender) {}

    /**
     * The module definitions.
     *
     * @return mixed the module definitions as stored
     */
    public function getModules() {}

    /**
     * Sets the module definitions.
     *
     * @param mixed $modules module name => definition
     * @return mixed the object itself
     */
    public function setModules($modules) {}

    /**
     * Makes the application and registers it as the service "app".
     *
     * @param \Qon\Di|null $di the container, or null
     */
    public function __construct(?\Qon\Di $di = null) {}

    /**
     * Runs a request through router, dispatcher, view and response.
     *
     * @param mixed $method the request method, or null for the request's
     *   own
     * @param mixed $uri the request URI, or null for the request's own
     * @return mixed what the response's send() returns
     */
    public function handle($method = null, $uri = null) {}

    /**
     * Adds a module definition.
     *
     * @param string $name the module name
     * @param array $options its definition
     * @return mixed the application
     */
    public function addModule(string $name, array $options) {}
}
