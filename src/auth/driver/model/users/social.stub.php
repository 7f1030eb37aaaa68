<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Auth\Driver\Model\Users;

class Social extends \Qon\Mvc\Model
{
}
