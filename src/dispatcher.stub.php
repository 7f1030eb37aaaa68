<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon;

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

    /** @return mixed */
    public function getDefaultNamespace() {}
    /**
     * @param mixed $defaultNamespace
     * @return mixed
     */
    public function setDefaultNamespace($defaultNamespace) {}
    /** @return mixed */
    public function getActiveHandler() {}
    /** @return mixed */
    public function getLastHandler() {}
    /** @return mixed */
    public function getLoops() {}
    /**
     * @param mixed $loops
     * @return mixed
     */
    public function setLoops($loops) {}
    /** @return mixed */
    public function getFinished() {}
    /** @return mixed */
    public function getForwards() {}
    /** @return mixed */
    public function getForwarded() {}
    /**
     * @param mixed $silent
     * @return mixed
     */
    public function setSilent($silent) {}
    /** @return mixed */
    public function getModules() {}
    /**
     * @param mixed $modules
     * @return mixed
     */
    public function setModules($modules) {}
    /** @return mixed */
    public function getModule() {}
    /**
     * @param mixed $module
     * @return mixed
     */
    public function setModule($module) {}
    /** @return mixed */
    public function getNamespace() {}
    /**
     * @param mixed $namespace
     * @return mixed
     */
    public function setNamespace($namespace) {}
    /** @return mixed */
    public function getHandler() {}
    /**
     * @param mixed $handler
     * @return mixed
     */
    public function setHandler($handler) {}
    /** @return mixed */
    public function getAction() {}
    /**
     * @param mixed $action
     * @return mixed
     */
    public function setAction($action) {}
    /** @return mixed */
    public function getParams() {}
    /**
     * @param mixed $params
     * @return mixed
     */
    public function setParams($params) {}
    /** @return mixed */
    public function getReturnedValue() {}
    /**
     * @param mixed $returnedValue
     * @return mixed
     */
    public function setReturnedValue($returnedValue) {}
    /** @return mixed */
    public function getHandlers() {}
    /**
     * @param mixed $handlers
     * @return mixed
     */
    public function setHandlers($handlers) {}
    /** @return mixed */
    public function getHandlerSuffix() {}
    /**
     * @param mixed $handlerSuffix
     * @return mixed
     */
    public function setHandlerSuffix($handlerSuffix) {}
    /** @return mixed */
    public function getActionSuffix() {}
    /**
     * @param mixed $actionSuffix
     * @return mixed
     */
    public function setActionSuffix($actionSuffix) {}
    public function __construct() {}
    /** @return mixed */
    public function hasParam(string $key) {}
    /**
     * @param mixed $param
     * @param mixed $value
     * @return mixed
     */
    public function setParam($param, $value) {}
    /**
     * @param mixed $filters
     * @param mixed $defaultValue
     * @return mixed
     */
    public function getParam(?string $key = null, $filters = null, $defaultValue = null, bool $allowEmpty = false) {}
    public function getActiveMethod(): string {}
    /** @return mixed */
    public function addModule(string $name, array $options) {}
    /** @return mixed */
    public function dispatch() {}
    /** @return mixed */
    public function forward(array $forward, bool $force = false) {}
    /** @return mixed */
    public function reset() {}
}
