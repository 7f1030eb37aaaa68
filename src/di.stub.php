<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon;

/**
 * The service container: services by name, built on first use from a
 * definition (a class name, an object, a closure or a class with constructor
 * arguments), with constructor autowiring, named hooks and the installation
 * of the error handlers. The last container constructed is the default one
 * (fetch()).
 */
class Di extends \Qon\Arr
{
    /** @var mixed */
    protected static $di = null;
    /** @var mixed */
    protected $defaults = null;
    /** @var mixed */
    protected $hooks = null;

    /**
     * Replaces the table of default definitions merged over the built-in one.
     *
     * @param mixed $defaults service name => definition (an array is
     *   expected)
     * @return mixed the container
     */
    public function setDefaults($defaults) {}

    /**
     * Makes a container holding the given entries as they are (never
     * resolved) and makes it the default container.
     *
     * @param array $data service name => service
     */
    public function __construct(array $data = []) {}

    /**
     * The default container: the one constructed last.
     *
     * @return mixed the container, or null while none has been constructed
     */
    public static function fetch() {}

    /**
     * A service by name: the registered one, or one built from the default
     * table (or from the fallback definition) and kept.
     *
     * @param string $key the service name
     * @param mixed $parameters the definition to use when the name is
     *   neither registered nor in the default table
     * @return mixed the service, or null
     */
    public function get(string $key, $parameters = null) {}

    /**
     * Registers a service: the definition is resolved and the result stored
     * under the name.
     *
     * @param string $key the service name
     * @param mixed $value the definition
     * @return mixed the resolved service
     */
    public function set(string $key, $value) {}

    /**
     * The built-in table of default definitions merged with the ones given to
     * setDefaults().
     *
     * @return mixed service name => definition
     */
    public function getDefaults() {}

    /**
     * Turns a definition into a service.
     *
     * @param mixed $service a class name, an object, a closure (called for
     *   its result), an array class => constructor argument, or null
     * @param string $key the service name, for a definition that names no
     *   class itself
     * @return mixed the service, or null
     * @throws \Qon\Exception "Service '%s' cannot be resolved" when the
     *   definition gives no object
     */
    public function resolve($service, string $key) {}

    /**
     * Builds an object by reflection, autowiring the constructor's
     * parameters.
     *
     * @param mixed $service a class name, an object (returned as it is) or
     *   a closure (called)
     * @param array $parameters constructor arguments, by position or by
     *   parameter name
     * @return mixed the new object, or the closure's result
     */
    public function build($service, array $parameters = []) {}

    /**
     * Puts constructor parameter names in place of positions in the given
     * arguments.
     *
     * @param array $dependencies the constructor's ReflectionParameter
     *   objects
     * @param array $parameters the given arguments
     * @return mixed the arguments keyed by parameter name
     */
    protected function getParameters(array $dependencies, array $parameters) {}

    /**
     * The argument list for a constructor: given values first, services for
     * class-typed parameters, defaults otherwise.
     *
     * @param array $parameters the constructor's ReflectionParameter
     *   objects
     * @param array $primitives given values by parameter name
     * @return mixed the arguments in order
     * @throws \Qon\Exception "Unresolvable dependency resolving '%s' in
     *   class '%s'" for a parameter without value or default
     */
    public function getDependencies(array $parameters, array $primitives = []) {}

    /**
     * The value of a parameter that no given value and no service fills.
     *
     * @param \ReflectionParameter $parameter the parameter
     * @return mixed its default value
     */
    public function resolveNonClass(\ReflectionParameter $parameter) {}

    /**
     * Installs the static handlers of an exception class as the engine's
     * exception, error and shutdown handlers.
     *
     * @param string $className Qon\Exception or a subclass
     * @return mixed the container
     */
    public function errors(string $className = "Qon\\Exception") {}

    /**
     * Registers a callable under a hook name, optionally for one context
     * object only.
     *
     * @param string $name the hook name
     * @param mixed $callback the callable; anything else is ignored
     * @param mixed $context an object the hook belongs to, or null
     * @param int $priority the bucket the callable joins; buckets run in
     *   the order in which their priorities were first used
     * @return mixed the container
     */
    public function hook(string $name, $callback, $context = null, int $priority = 10) {}

    /**
     * Calls the callables of a hook with the given arguments.
     *
     * @param string $name the hook name
     * @param array|null $args the arguments (null as an empty list)
     * @param mixed $context the object whose hooks are applied, or null
     * @return mixed the container, or null when a callable could not be
     *   called
     */
    public function applyHook(string $name, ?array $args = [], $context = null) {}

    /**
     * The buckets of one hook, or the whole table.
     *
     * @param string|null $name the hook name; an empty name gives the
     *   whole table
     * @param mixed $context the object whose hooks are wanted, or null
     * @return mixed priority => callables, the whole table, or null
     */
    public function getHooks(?string $name = "", $context = null) {}

    /**
     * Removes one hook, or every hook.
     *
     * @param string|null $name the hook name; an empty name removes all
     * @param mixed $context the object whose hooks are removed, or null
     * @return mixed the container
     */
    public function clearHooks(?string $name = "", $context = null) {}

    /**
     * The shortcuts getName() (get("name")) and setName($value) (set("name",
     * $value)).
     *
     * @param string $method the method name called
     * @param mixed $arguments its arguments
     * @return mixed the service
     * @throws \Qon\Exception "Call to undefined method or service '%s'"
     *   for any other name
     */
    public function __call(string $method, $arguments = null) {}
}
