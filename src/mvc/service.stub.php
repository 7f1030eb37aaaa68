<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc;

abstract class Service extends \Qon\Di\Access
{
}
