<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Auth\Driver;

class File extends \Qon\Auth\Driver implements \Qon\Auth\Driver\DriverInterface
{
    /** @var mixed */
    protected $users = null;

    /**
     * @param mixed $users
     * @return mixed
     */
    public function setUsers($users) {}
    public function __construct(array $options = []) {}
    /**
     * @param mixed $defaultValue
     * @return mixed
     */
    public function getUser($defaultValue = null) {}
    /** @param mixed $user */
    public function hasRole($user, string $role = "login"): bool {}
    /** @param mixed $username */
    public function login($username, string $password, bool $remember = false, bool $force = false): ?bool {}
}
