<?php

/** @generate-class-entries */

namespace Qon\Cli;

class Dispatcher extends \Qon\Dispatcher
{
}
