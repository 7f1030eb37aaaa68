<?php

/** @generate-class-entries */

namespace Qon\Mvc\View\Engine;

class Php extends \Qon\Mvc\View\Engine
{
}
