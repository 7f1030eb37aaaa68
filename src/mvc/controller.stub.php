<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc;

/**
 * Base class of an application's controllers: services are read as its
 * properties.
 */
abstract class Controller extends \Qon\Di\Access
{
}
