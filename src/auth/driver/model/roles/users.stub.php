<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Auth\Driver\Model\Roles;

/**
 * The link of a user to a role (table roles_users).
 */
class Users extends \Qon\Mvc\Model
{
    /** @var mixed */
    protected $from = "roles_users";
    /** @var mixed */
    protected $autoincrement = false;
    /** @var mixed */
    protected $primary = null;
    /** @var mixed */
    protected $userClass = "Qon\\Auth\\Driver\\Model\\Users";
    /** @var mixed */
    protected $roleClass = "Qon\\Auth\\Driver\\Model\\Roles";

    /**
     * Declares the relations User and Role.
     *
     * @return mixed null
     */
    public function initialize() {}
}
