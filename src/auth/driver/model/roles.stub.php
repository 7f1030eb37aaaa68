<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Auth\Driver\Model;

class Roles extends \Qon\Mvc\Model
{
    /** @var mixed */
    protected $userClass = "Qon\\Auth\\Driver\\Model\\Roles\\Users";

    /** @return mixed */
    public function initialize() {}
}
