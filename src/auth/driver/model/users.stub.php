<?php

/** @generate-class-entries */

namespace Qon\Auth\Driver\Model;

class Users extends \Qon\Mvc\Model
{
}
