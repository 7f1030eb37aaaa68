<?php

/** @generate-class-entries */

namespace Qon\Auth\Driver\Model;

class Roles extends \Qon\Mvc\Model
{
}
