<?php

/** @generate-class-entries */

namespace Qon\Auth\Driver\Model\Roles;

class Users extends \Qon\Mvc\Model
{
}
