<?php

/** @generate-class-entries */

namespace Qon\Mvc;

class Dispatcher extends \Qon\Dispatcher
{
}
