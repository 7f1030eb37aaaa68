<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Di;

/**
 * Base class through which an object reads services of the container as its
 * own properties and registers services by writing such properties.
 */
class Access
{
    /** @var mixed */
    protected $di = null;

    /**
     * Reads a service as a property: "di" gives the container, any other name
     * the container's service, kept as a property afterwards.
     *
     * @param string $property the property name
     * @return mixed the service or the container
     */
    public function __get(string $property) {}

    /**
     * Registers a service by writing a property the class does not declare.
     *
     * @param string $property the service name
     * @param mixed $value the definition
     * @return mixed the resolved service
     */
    public function __set(string $property, $value) {}
}
