<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon;

/**
 * The dispatch loop shared by the web and command-line dispatchers: builds
 * handler objects by name and calls their actions, with module loading and
 * forwards.
 */
abstract class Dispatcher
{
    /** @var int */
    public const DISPATCH_CYCLIC = 1;
    /** @var int */
    public const HANDLER_NOT_FOUND = 2;
    /** @var int */
    public const ACTION_NOT_FOUND = 3;
    /** @var int */
    public const INVALID_PARAMS = 4;

    /** @var mixed */
    protected $di = null;
    /** @var mixed */
    protected $defaultNamespace = null;
    /** @var mixed */
    protected $activeHandler = null;
    /** @var mixed */
    protected $lastHandler = null;
    /** @var mixed */
    protected $loops = 16;
    /** @var mixed */
    protected $finished = null;
    /** @var mixed */
    protected $forwards = 0;
    /** @var mixed */
    protected $forwarded = false;
    /** @var mixed */
    protected $silent = false;
    /** @var mixed */
    protected $modules = null;
    /** @var mixed */
    protected $module = null;
    /** @var mixed */
    protected $namespace = null;
    /** @var mixed */
    protected $handler = null;
    /** @var mixed */
    protected $action = null;
    /** @var mixed */
    protected $params = null;
    /** @var mixed */
    protected $returnedValue = null;
    /** @var mixed */
    protected $handlers = "Handlers";
    /** @var mixed */
    protected $handlerSuffix = "Handler";
    /** @var mixed */
    protected $actionSuffix = "Action";
    /** @var mixed */
    protected $previousModule = null;
    /** @var mixed */
    protected $previousHandler = null;
    /** @var mixed */
    protected $previousAction = null;
    /** @var mixed */
    protected $endedByBefore = false;

    /**
     * The namespace of handler classes.
     *
     * @return mixed the namespace of handler classes as stored
     */
    public function getDefaultNamespace() {}

    /**
     * Sets the namespace of handler classes.
     *
     * @param mixed $defaultNamespace the namespace of handler classes
     * @return mixed the object itself
     */
    public function setDefaultNamespace($defaultNamespace) {}

    /**
     * The handler object of the current iteration.
     *
     * @return mixed the handler object of the current iteration as stored
     */
    public function getActiveHandler() {}

    /**
     * The handler object of the previous iteration.
     *
     * @return mixed the handler object of the previous iteration as stored
     */
    public function getLastHandler() {}

    /**
     * The limit of iterations of one dispatch.
     *
     * @return mixed the limit of iterations of one dispatch as stored
     */
    public function getLoops() {}

    /**
     * Sets the limit of iterations of one dispatch (a falsy value switches it
     * off).
     *
     * @param mixed $loops the limit
     * @return mixed the object itself
     */
    public function setLoops($loops) {}

    /**
     * The finished flag of the dispatch loop.
     *
     * @return mixed the finished flag of the dispatch loop as stored
     */
    public function getFinished() {}

    /**
     * The number of iterations run.
     *
     * @return mixed the number of iterations run as stored
     */
    public function getForwards() {}

    /**
     * The forwarded flag.
     *
     * @return mixed the forwarded flag as stored
     */
    public function getForwarded() {}

    /**
     * Sets silent mode: a missing handler or action and cyclic routing are
     * answered with the response instead of an exception.
     *
     * @param mixed $silent the flag
     * @return mixed the object itself
     */
    public function setSilent($silent) {}

    /**
     * The module definitions.
     *
     * @return mixed the module definitions as stored
     */
    public function getModules() {}

    /**
     * Sets the module definitions.
     *
     * @param mixed $modules module name => definition ("path", "class",
     *   "namespace")
     * @return mixed the object itself
     */
    public function setModules($modules) {}

    /**
     * The module to dispatch.
     *
     * @return mixed the module to dispatch as stored
     */
    public function getModule() {}

    /**
     * Sets the module to dispatch.
     *
     * @param mixed $module the module name
     * @return mixed the object itself
     */
    public function setModule($module) {}

    /**
     * The namespace of the module last loaded.
     *
     * @return mixed the namespace of the module last loaded as stored
     */
    public function getNamespace() {}

    /**
     * Sets the module namespace.
     *
     * @param mixed $namespace the namespace
     * @return mixed the object itself
     */
    public function setNamespace($namespace) {}

    /**
     * The handler name.
     *
     * @return mixed the handler name as stored
     */
    public function getHandler() {}

    /**
     * Sets the handler name.
     *
     * @param mixed $handler the handler name as the router gives it
     * @return mixed the object itself
     */
    public function setHandler($handler) {}

    /**
     * The action name.
     *
     * @return mixed the action name as stored
     */
    public function getAction() {}

    /**
     * Sets the action name.
     *
     * @param mixed $action the action name
     * @return mixed the object itself
     */
    public function setAction($action) {}

    /**
     * The action parameters.
     *
     * @return mixed the action parameters as stored
     */
    public function getParams() {}

    /**
     * Sets the action parameters.
     *
     * @param mixed $params the parameters, passed to the action in order
     * @return mixed the object itself
     */
    public function setParams($params) {}

    /**
     * The value the last action returned.
     *
     * @return mixed the value the last action returned as stored
     */
    public function getReturnedValue() {}

    /**
     * Sets the returned value.
     *
     * @param mixed $returnedValue the value
     * @return mixed the object itself
     */
    public function setReturnedValue($returnedValue) {}

    /**
     * The namespace segment of handler classes.
     *
     * @return mixed the namespace segment of handler classes as stored
     */
    public function getHandlers() {}

    /**
     * Sets the namespace segment of handler classes.
     *
     * @param mixed $handlers the segment
     * @return mixed the object itself
     */
    public function setHandlers($handlers) {}

    /**
     * The suffix of handler class names.
     *
     * @return mixed the suffix of handler class names as stored
     */
    public function getHandlerSuffix() {}

    /**
     * Sets the suffix of handler class names.
     *
     * @param mixed $handlerSuffix the suffix
     * @return mixed the object itself
     */
    public function setHandlerSuffix($handlerSuffix) {}

    /**
     * The suffix of action method names.
     *
     * @return mixed the suffix of action method names as stored
     */
    public function getActionSuffix() {}

    /**
     * Sets the suffix of action method names.
     *
     * @param mixed $actionSuffix the suffix
     * @return mixed the object itself
     */
    public function setActionSuffix($actionSuffix) {}

    /**
     * Makes a dispatcher of the default container.
     */
    public function __construct() {}

    /**
     * Whether the parameters have the key, also when it holds null.
     *
     * @param string $key the key
     * @return mixed
     */
    public function hasParam(string $key) {}

    /**
     * Stores one parameter.
     *
     * @param mixed $param the key
     * @param mixed $value the value
     * @return mixed null
     */
    public function setParam($param, $value) {}

    /**
     * A filtered parameter, or all of them.
     *
     * @param string|null $key the key; null or "" gives a Qon\Arr of all
     *   parameters
     * @param mixed $filters sanitiser names, as Qon\Arr::getValue() takes
     *   them
     * @param mixed $defaultValue what an absent parameter gives
     * @param bool $allowEmpty when false, an empty result gives
     *   defaultValue
     * @return mixed the parameter, or a Qon\Arr of all
     */
    public function getParam(?string $key = null, $filters = null, $defaultValue = null, bool $allowEmpty = false) {}

    /**
     * The name of the action method: the action followed by the action
     * suffix.
     *
     * @return string the method name
     */
    public function getActiveMethod(): string {}

    /**
     * Adds a module definition.
     *
     * @param string $name the module name
     * @param array $options its definition ("path", "class", "namespace")
     * @return mixed the dispatcher
     */
    public function addModule(string $name, array $options) {}

    /**
     * Runs the dispatch loop: builds the handler, calls before(),
     * initialize(), the action and after(), and follows forwards.
     *
     * @return mixed the last handler object, the response of a silent
     *   answer, or null
     * @throws \Qon\Exception for cyclic routing (code 1), a missing
     *   handler class (2) or action (3), parameters that are no array (4), a
     *   module that is not registered
     */
    public function dispatch() {}

    /**
     * Changes the route for the next iteration of the loop.
     *
     * @param array $forward any of "module", "namespace", "controller" or
     *   "task", "action" and "params"
     * @param bool $force whether to dispatch at once
     * @return mixed the dispatcher
     */
    public function forward(array $forward, bool $force = false) {}

    /**
     * Goes back to the router's default module, handler and action, without
     * parameters.
     *
     * @return mixed the dispatcher
     */
    public function reset() {}
}
