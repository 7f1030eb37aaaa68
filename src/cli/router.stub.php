<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Cli;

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
    public function getModule() {}
    /** @return mixed */
    public function getHandler() {}
    /** @return mixed */
    public function getAction() {}
    /** @return mixed */
    public function getParams() {}
    /** @return mixed */
    public function setDefaults(array $defaults) {}
    /** @param mixed $arguments */
    public function handle($arguments = null): array {}
}
