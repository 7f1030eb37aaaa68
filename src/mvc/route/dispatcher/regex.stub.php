<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc\Route\Dispatcher;

abstract class Regex implements \Qon\Mvc\Route\Dispatcher\DispatcherInterface
{
}
