<?php

/** @generate-class-entries */

namespace Qon\Mvc\Route\Dispatcher;

abstract class Regex implements \Qon\Mvc\Route\Dispatcher\DispatcherInterface
{
}
