<?php

/** @generate-class-entries */

namespace Qon\Auth\Driver\Model\Users;

class Social extends \Qon\Mvc\Model
{
}
