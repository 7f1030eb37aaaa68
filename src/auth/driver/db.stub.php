<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Auth\Driver;

class Db extends \Qon\Auth\Driver implements \Qon\Auth\Driver\DriverInterface
{
    /** @return mixed */
    public function autoLogin() {}
    /**
     * @param mixed $user
     * @return mixed
     */
    protected function completeLogin($user, array $roles = []) {}
    /**
     * @param mixed $defaultValue
     * @return mixed
     */
    public function getUser($defaultValue = null) {}
    /** @param mixed $user */
    public function hasRole($user, string $role = "login"): bool {}
    /** @param mixed $username */
    public function login($username, string $password, bool $remember = false, bool $force = false): ?bool {}
    /** @return mixed */
    public function loginBy(\Qon\Auth\Social $social, bool $remember = false) {}
    public function logout(bool $destroy = false, bool $logoutAll = false): bool {}
    /** @return mixed */
    public function refreshUser() {}
}
