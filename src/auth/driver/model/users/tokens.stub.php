<?php

/** @generate-class-entries */

namespace Qon\Auth\Driver\Model\Users;

class Tokens extends \Qon\Mvc\Model
{
}
