<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Auth\Driver\Model\Roles;

class Users extends \Qon\Mvc\Model
{
}
