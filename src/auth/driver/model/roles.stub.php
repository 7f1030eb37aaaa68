<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Auth\Driver\Model;

/**
 * The roles model of the database driver.
 */
class Roles extends \Qon\Mvc\Model
{
    /** @var mixed */
    protected $userClass = "Qon\\Auth\\Driver\\Model\\Roles\\Users";

    /**
     * Declares the relation RolesUsers, the links of the role to its users.
     *
     * @return mixed null
     */
    public function initialize() {}
}
