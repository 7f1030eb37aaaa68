<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Auth;

/**
 * The base of the authentication drivers: options, password hashing, the login recorded in
 * the session, and logout.
 */
abstract class Driver
{
    /** @var mixed */
    protected $session = null;
    /** @var mixed */
    protected $cookies = null;
    /** @var mixed */
    protected $request = null;
    /** @var mixed */
    protected $user = null;
    /** @var mixed */
    protected $options = null;

    /**
     * Merges the options over the defaults and takes the "session", "cookies" and "request"
     * services of the default container.
     *
     * @param array $options hash_method, hash_option, hash_key, session_key, session_roles,
     *   lifetime, users, ...
     * @throws \RuntimeException when there is no default container
     */
    public function __construct(array $options = []) {}
    /**
     * Tells whether a password matches a stored hash under the configured method (password_verify,
     * or a constant-time comparison with hash() for an HMAC method).
     *
     * @param string $password the password given; null counts as ""
     * @param string $hash the stored hash; null counts as ""
     * @return bool bool
     */
    public function checkHash(string $password, string $hash): bool {}
    /**
     * Records a login: a new session id, the user under session_key and, when session_roles is set,
     * the roles under it.
     *
     * @param mixed $user the user value to store
     * @param array $roles the role names
     * @return mixed null
     */
    protected function completeLogin($user, array $roles = []) {}
    /**
     * Returns an option, also when it holds null, or the default when it is absent.
     *
     * @param string $key the option's name; null counts as ""
     * @param mixed $defaultValue the value for an absent option
     * @return mixed the option's value
     */
    public function getOption(string $key, $defaultValue = null) {}
    /**
     * Sets an option.
     *
     * @param string $key the option's name; null counts as ""
     * @param mixed $value the new value
     * @return mixed the driver
     */
    public function setOption(string $key, $value) {}
    /**
     * Returns the user value stored in the session by the last login.
     *
     * @param mixed $defaultValue the value when nobody is logged in
     * @return mixed the stored user value, or the default
     */
    public function getUser($defaultValue = null) {}
    /**
     * Returns the stored form of a password: password_hash with hash_method and hash_option, or the
     * hexadecimal HMAC under hash_key when hash_method names a hash algorithm.
     *
     * @param string $password the password; null counts as ""
     * @return mixed the hash
     */
    public function hash(string $password) {}
    /**
     * Tells whether somebody is logged in and, when a role is given, holds that role.
     *
     * @param string|null $role the role to require; null or "" for none
     * @return bool bool
     */
    public function loggedIn(?string $role = null): bool {}
    /**
     * Ends the login: removes the user and roles from the session and gives it a new id, or
     * destroys the session.
     *
     * @param bool $destroy whether to destroy the whole session
     * @param bool $logoutAll accepted for the drivers that forget every login of the user
     * @return bool true when nobody counts as logged in afterwards
     */
    public function logout(bool $destroy = false, bool $logoutAll = false): bool {}
}
