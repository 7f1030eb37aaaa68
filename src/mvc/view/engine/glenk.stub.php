<?php

/** @generate-class-entries */

namespace Qon\Mvc\View\Engine;

class Glenk extends \Qon\Mvc\View\Engine
{
}
