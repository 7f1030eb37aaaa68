<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Auth\Driver;

/**
 * What an authentication driver offers beyond the base: login, the logged-in user and the role
 * test.
 */
interface DriverInterface
{
    /**
     * Returns the logged-in user.
     *
     * @param mixed $defaultValue the value when nobody is logged in
     * @return mixed the user, or the default
     */
    public function getUser($defaultValue = null);
    /**
     * Tells whether a user holds a role.
     *
     * @param mixed $user the user, as getUser() returns it
     * @param string $role the role name
     * @return mixed bool
     */
    public function hasRole($user, string $role = "login");
    /**
     * Logs a user in.
     *
     * @param mixed $username the user name
     * @param string $password the password
     * @param bool $remember whether to remember the login
     * @param bool $force whether to log in without the password
     * @return mixed true on success
     */
    public function login($username, string $password, bool $remember = false, bool $force = false);
}
