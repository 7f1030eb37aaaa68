<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Auth;

/**
 * A social login seen through one adapter: the user information and the adapter's methods.
 */
class Social
{
    /** @var mixed */
    protected $adapter = null;

    /**
     * Returns the adapter.
     *
     * @return mixed the adapter
     */
    public function getAdapter() {}
    /**
     * Wraps an adapter.
     *
     * @param \Qon\Auth\Social\SocialInterface $adapter the provider adapter
     */
    public function __construct(\Qon\Auth\Social\SocialInterface $adapter) {}
    /**
     * Completes the provider login through the adapter.
     *
     * @return mixed the adapter's result: true on success
     */
    public function authenticate() {}
    /**
     * Returns a field of the user information.
     *
     * @param string $key the field, such as socialId or email; null counts as ""
     * @param mixed $defaultValue the value for an absent field
     * @return mixed the field's value, or the default
     */
    public function get(string $key, $defaultValue = null) {}
    /**
     * Calls the adapter's method of that name with the arguments.
     *
     * @param string $method the adapter's method
     * @param mixed $arguments the arguments
     * @return mixed the method's result
     */
    public function __call(string $method, $arguments = null) {}
}
