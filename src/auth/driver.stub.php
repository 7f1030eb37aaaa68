<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Auth;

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

    public function __construct(array $options = []) {}
    public function checkHash(string $password, string $hash): bool {}
    /**
     * @param mixed $user
     * @return mixed
     */
    protected function completeLogin($user, array $roles = []) {}
    /**
     * @param mixed $defaultValue
     * @return mixed
     */
    public function getOption(string $key, $defaultValue = null) {}
    /**
     * @param mixed $value
     * @return mixed
     */
    public function setOption(string $key, $value) {}
    /**
     * @param mixed $defaultValue
     * @return mixed
     */
    public function getUser($defaultValue = null) {}
    /** @return mixed */
    public function hash(string $password) {}
    public function loggedIn(?string $role = null): bool {}
    public function logout(bool $destroy = false, bool $logoutAll = false): bool {}
}
