<?php

/** @generate-class-entries */

namespace Qon\Mvc;

abstract class Service extends \Qon\Di\Access
{
}
