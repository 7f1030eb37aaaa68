<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Auth\Driver;

interface DriverInterface
{
    /**
     * @param mixed $defaultValue
     * @return mixed
     */
    public function getUser($defaultValue = null);
    /**
     * @param mixed $user
     * @return mixed
     */
    public function hasRole($user, string $role = "login");
    /**
     * @param mixed $username
     * @return mixed
     */
    public function login($username, string $password, bool $remember = false, bool $force = false);
}
