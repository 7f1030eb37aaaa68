<?php

/** @generate-class-entries */

namespace Qon\Mvc\Route\Dispatcher;

class GroupCount extends \Qon\Mvc\Route\Dispatcher\Regex
{
}
