<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Cli;

/**
 * The console dispatcher: runs the actions of task classes (namespace segment Tasks, suffix Task).
 */
class Dispatcher extends \Qon\Dispatcher
{
    /** @var mixed */
    protected $handlers = "Tasks";
    /** @var mixed */
    protected $handlerSuffix = "Task";
}
