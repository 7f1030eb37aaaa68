<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc\Route\Dispatcher;

/**
 * Matches a method and a URI against route data.
 */
interface DispatcherInterface
{
    /**
     * Matches a method and a URI.
     *
     * @param string $httpMethod the method
     * @param string $uri the URI
     * @return mixed [0] not found, [1, handler, variables] found, [2,
     *   allowed methods] method not allowed
     */
    public function dispatch(string $httpMethod, string $uri);
}
