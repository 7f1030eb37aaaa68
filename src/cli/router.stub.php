<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Cli;

/**
 * The console router: the command line's module, handler (task), action and parameters.
 */
class Router
{
    /** @var mixed */
    protected $defaultModule = "shell";
    /** @var mixed */
    protected $defaultHandler = "main";
    /** @var mixed */
    protected $defaultAction = "main";
    /** @var mixed */
    protected $module = null;
    /** @var mixed */
    protected $handler = null;
    /** @var mixed */
    protected $action = null;
    /** @var mixed */
    protected $params = [];

    /**
     * Returns the module used when the command line names none.
     *
     * @return mixed the module
     */
    public function getDefaultModule() {}
    /**
     * Sets the module used when the command line names none.
     *
     * @param mixed $defaultModule the module, stored unchanged
     * @return mixed the router
     */
    public function setDefaultModule($defaultModule) {}
    /**
     * Returns the handler (task) used when the command line names none.
     *
     * @return mixed the handler
     */
    public function getDefaultHandler() {}
    /**
     * Sets the handler (task) used when the command line names none.
     *
     * @param mixed $defaultHandler the handler, stored unchanged
     * @return mixed the router
     */
    public function setDefaultHandler($defaultHandler) {}
    /**
     * Returns the action used when the command line names none.
     *
     * @return mixed the action
     */
    public function getDefaultAction() {}
    /**
     * Sets the action used when the command line names none.
     *
     * @param mixed $defaultAction the action, stored unchanged
     * @return mixed the router
     */
    public function setDefaultAction($defaultAction) {}
    /**
     * Returns the module of the last route.
     *
     * @return mixed the module
     */
    public function getModule() {}
    /**
     * Returns the handler of the last route.
     *
     * @return mixed the handler
     */
    public function getHandler() {}
    /**
     * Returns the action of the last route.
     *
     * @return mixed the action
     */
    public function getAction() {}
    /**
     * Returns the parameters of the last route.
     *
     * @return mixed the parameters
     */
    public function getParams() {}
    /**
     * Sets the defaults given under the keys module, handler and action.
     *
     * @param array $defaults module, handler and action, each optional
     * @return mixed null
     */
    public function setDefaults(array $defaults) {}
    /**
     * Routes a command line: --name=value and --name are named parameters (--module, --handler and
     * --action pick the route), other words positional ones.
     *
     * @param mixed $arguments the command line, the script name first (as $argv)
     * @return array ["module" => ..., "handler" => ..., "action" => ..., "params" => [...]]
     * @throws \Qon\Exception when the arguments are not an array
     */
    public function handle($arguments = null): array {}
}
