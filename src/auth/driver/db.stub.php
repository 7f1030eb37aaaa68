<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Auth\Driver;

/**
 * An authentication driver over the database models of users, roles, remember-me tokens and social
 * accounts.
 */
class Db extends \Qon\Auth\Driver implements \Qon\Auth\Driver\DriverInterface
{
    /**
     * Logs in from the remember-me cookie: a valid token of a user with the role "login" logs that
     * user in and rotates the token.
     *
     * @return mixed the user model, or false
     */
    public function autoLogin() {}
    /**
     * Records the login on the user model (logins, lastlogin) and stores the serialized user and
     * its role names in the session.
     *
     * @param mixed $user the user model
     * @param array $roles the role names
     * @return mixed null
     */
    protected function completeLogin($user, array $roles = []) {}
    /**
     * Returns the logged-in user model of this request: the cached one, the one in the session, or
     * the one the remember-me cookie brings back.
     *
     * @param mixed $defaultValue the value when the session holds no user
     * @return mixed the user model, or a falsy value
     */
    public function getUser($defaultValue = null) {}
    /**
     * Tells whether a user model holds a role.
     *
     * @param mixed $user the user model
     * @param string $role the role name; null counts as ""
     * @return bool bool
     * @throws \Qon\Exception when the user is not a user model
     */
    public function hasRole($user, string $role = "login"): bool {}
    /**
     * Logs a user in by name and password, or a user model directly; with remember a remember-me
     * token and cookie are issued.
     *
     * @param mixed $username the user name, or a user model
     * @param string $password the password; null counts as ""
     * @param bool $remember whether to issue a remember-me token
     * @param bool $force whether to log in without the password
     * @return bool|null true on success, false for a wrong password or a missing "login" role, null
     *   when no user is found
     */
    public function login($username, string $password, bool $remember = false, bool $force = false): ?bool {}
    /**
     * Logs in the user linked to a social account.
     *
     * @param \Qon\Auth\Social $social the authenticated social login
     * @param bool $remember whether to issue a remember-me token
     * @return mixed true on success, false without the role "login", null when no user is linked
     */
    public function loginBy(\Qon\Auth\Social $social, bool $remember = false) {}
    /**
     * Forgets the remember-me token of this browser (or every token of the user), then logs out.
     *
     * @param bool $destroy whether to destroy the whole session
     * @param bool $logoutAll whether to forget every token of the user
     * @return bool true when nobody counts as logged in afterwards
     */
    public function logout(bool $destroy = false, bool $logoutAll = false): bool {}
    /**
     * Reloads the logged-in user from the database and stores it in the session again.
     *
     * @return mixed the user model, or null when nobody is logged in
     */
    public function refreshUser() {}
}
