<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc\Route\Dispatcher;

class GroupCount extends \Qon\Mvc\Route\Dispatcher\Regex
{
}
