<?php

/** @generate-class-entries */

namespace Qon\Mvc\Route\Dispatcher;

interface DispatcherInterface
{
    /** @return mixed */
    public function dispatch(string $httpMethod, string $uri);
}
