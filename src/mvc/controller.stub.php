<?php

/** @generate-class-entries */

namespace Qon\Mvc;

abstract class Controller extends \Qon\Di\Access
{
}
