<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc\Route\Dispatcher;

interface DispatcherInterface
{
    /** @return mixed */
    public function dispatch(string $httpMethod, string $uri);
}
