<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Auth\Driver\Model;

/**
 * The users model of the database driver, with its tokens, role links and social accounts.
 */
class Users extends \Qon\Mvc\Model
{
    /** @var mixed */
    protected $roleClass = "Qon\\Auth\\Driver\\Model\\Roles";
    /** @var mixed */
    protected $tokenClass = "Qon\\Auth\\Driver\\Model\\Users\\Tokens";
    /** @var mixed */
    protected $userClass = "Qon\\Auth\\Driver\\Model\\Roles\\Users";
    /** @var mixed */
    protected $socialClass = "Qon\\Auth\\Driver\\Model\\Users\\Social";

    /**
     * Declares the relations Tokens, Roles (the role links) and Social.
     *
     * @return mixed null
     */
    public function initialize() {}
    /**
     * Counts a login: logins plus one and lastlogin now, written with update().
     *
     * @return mixed the model
     */
    public function completeLogin() {}
    /**
     * Returns the user's link to the role of a name.
     *
     * @param string $name the role's name; null counts as ""
     * @return mixed the link model, false when the user lacks the role, null when no role has that
     *   name
     */
    public function getRole(string $name = "login") {}
}
