<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Auth\Driver;

/**
 * An authentication driver over a list of users given in its options: name => ["password" => hash,
 * "roles" => [...], ...].
 */
class File extends \Qon\Auth\Driver implements \Qon\Auth\Driver\DriverInterface
{
    /** @var mixed */
    protected $users = null;

    /**
     * Replaces the list of users.
     *
     * @param mixed $users name => user entry, stored unchanged
     * @return mixed the driver
     */
    public function setUsers($users) {}
    /**
     * Takes the list of users out of the option "users" and builds the driver with the other
     * options.
     *
     * @param array $options the driver options, with "users"
     * @throws \RuntimeException when there is no default container
     */
    public function __construct(array $options = []) {}
    /**
     * Returns the logged-in user's entry, with its name under "username".
     *
     * @param mixed $defaultValue the value when nobody is logged in
     * @return mixed a new Qon\Arr, or a falsy value
     */
    public function getUser($defaultValue = null) {}
    /**
     * Tells whether the user's "roles" list holds the role (loose comparison).
     *
     * @param mixed $user an array or Qon\Arr, as getUser() returns it
     * @param string $role the role name; null counts as ""
     * @return bool bool
     * @throws \Qon\Exception when the user is neither an array nor a Qon\Arr
     */
    public function hasRole($user, string $role = "login"): bool {}
    /**
     * Logs a user of the list in when the password matches (or force is set).
     *
     * @param mixed $username the user name
     * @param string $password the password; null counts as ""
     * @param bool $remember accepted and ignored
     * @param bool $force whether to log in without the password
     * @return bool|null true on success, false for a wrong password, null for an unknown user
     * @throws \Qon\Exception when the username is not a string
     */
    public function login($username, string $password, bool $remember = false, bool $force = false): ?bool {}
}
