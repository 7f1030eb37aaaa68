<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon;

class Db
{
    /** @var mixed */
    protected $driver = null;

    /** @return mixed */
    public function getDriver() {}
    /**
     * @param mixed $driver
     * @return mixed
     */
    public function setDriver($driver) {}
    /** @param mixed $dsn */
    public function __construct($dsn, ?string $host = null, ?int $port = null, ?string $name = null, ?string $user = null, ?string $password = null, array $options = []) {}
    /**
     * @param mixed $arguments
     * @return mixed
     */
    public function __call(string $method, $arguments = null) {}
}
