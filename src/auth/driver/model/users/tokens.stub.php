<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Auth\Driver\Model\Users;

class Tokens extends \Qon\Mvc\Model
{
}
