<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc\View\Engine;

class Glenk extends \Qon\Mvc\View\Engine
{
}
