<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Auth;

class Social
{
    /** @var mixed */
    protected $adapter = null;

    /** @return mixed */
    public function getAdapter() {}
    public function __construct(\Qon\Auth\Social\SocialInterface $adapter) {}
    /** @return mixed */
    public function authenticate() {}
    /**
     * @param mixed $defaultValue
     * @return mixed
     */
    public function get(string $key, $defaultValue = null) {}
    /**
     * @param mixed $arguments
     * @return mixed
     */
    public function __call(string $method, $arguments = null) {}
}
