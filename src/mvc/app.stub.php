<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc;

class App extends \Qon\Di\Access
{
    /** @var mixed */
    protected $autoRender = true;
    /** @var mixed */
    protected $modules = null;

    /** @return mixed */
    public function getAutoRender() {}
    /**
     * @param mixed $autoRender
     * @return mixed
     */
    public function setAutoRender($autoRender) {}
    /** @return mixed */
    public function getModules() {}
    /**
     * @param mixed $modules
     * @return mixed
     */
    public function setModules($modules) {}
    public function __construct(?\Qon\Di $di = null) {}
    /**
     * @param mixed $method
     * @param mixed $uri
     * @return mixed
     */
    public function handle($method = null, $uri = null) {}
    /** @return mixed */
    public function addModule(string $name, array $options) {}
}
