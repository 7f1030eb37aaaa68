<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Cli;

class Dispatcher extends \Qon\Dispatcher
{
    /** @var mixed */
    protected $handlers = "Tasks";
    /** @var mixed */
    protected $handlerSuffix = "Task";
}
