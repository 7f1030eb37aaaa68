<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon;

class Di extends \Qon\Arr
{
    /** @var mixed */
    protected static $di = null;
    /** @var mixed */
    protected $defaults = null;
    /** @var mixed */
    protected $hooks = null;

    /**
     * @param mixed $defaults
     * @return mixed
     */
    public function setDefaults($defaults) {}
    public function __construct(array $data = []) {}
    /** @return mixed */
    public static function fetch() {}
    /**
     * @param mixed $parameters
     * @return mixed
     */
    public function get(string $key, $parameters = null) {}
    /**
     * @param mixed $value
     * @return mixed
     */
    public function set(string $key, $value) {}
    /** @return mixed */
    public function getDefaults() {}
    /**
     * @param mixed $service
     * @return mixed
     */
    public function resolve($service, string $key) {}
    /**
     * @param mixed $service
     * @return mixed
     */
    public function build($service, array $parameters = []) {}
    /** @return mixed */
    protected function getParameters(array $dependencies, array $parameters) {}
    /** @return mixed */
    public function getDependencies(array $parameters, array $primitives = []) {}
    /** @return mixed */
    public function resolveNonClass(\ReflectionParameter $parameter) {}
    /** @return mixed */
    public function errors(string $className = "Qon\\Exception") {}
    /**
     * @param mixed $callback
     * @param mixed $context
     * @return mixed
     */
    public function hook(string $name, $callback, $context = null, int $priority = 10) {}
    /**
     * @param mixed $context
     * @return mixed
     */
    public function applyHook(string $name, ?array $args = [], $context = null) {}
    /**
     * @param mixed $context
     * @return mixed
     */
    public function getHooks(?string $name = "", $context = null) {}
    /**
     * @param mixed $context
     * @return mixed
     */
    public function clearHooks(?string $name = "", $context = null) {}
    /**
     * @param mixed $arguments
     * @return mixed
     */
    public function __call(string $method, $arguments = null) {}
}
