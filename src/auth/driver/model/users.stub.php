<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Auth\Driver\Model;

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

    /** @return mixed */
    public function initialize() {}
    /** @return mixed */
    public function completeLogin() {}
    /** @return mixed */
    public function getRole(string $name = "login") {}
}
