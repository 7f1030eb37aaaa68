<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon;

/**
 * The database facade: makes the SQL or the document driver from a DSN (or
 * takes a driver object) and hands it every method it does not declare
 * itself.
 */
class Db
{
    /** @var mixed */
    protected $driver = null;

    /**
     * The driver.
     *
     * @return mixed the driver as stored
     */
    public function getDriver() {}

    /**
     * Sets the driver.
     *
     * @param mixed $driver the driver
     * @return mixed the facade
     */
    public function setDriver($driver) {}

    /**
     * Makes the driver.
     *
     * @param mixed $dsn a driver object, a PDO DSN such as "sqlite:/path"
     *   or "mysql", or "mongodb"
     * @param string|null $host the host
     * @param int|null $port the port
     * @param string|null $name the database name
     * @param string|null $user the user
     * @param string|null $password the password
     * @param array $options the driver's options
     * @throws \Qon\Exception when the driver cannot connect
     */
    public function __construct($dsn, ?string $host = null, ?int $port = null, ?string $name = null, ?string $user = null, ?string $password = null, array $options = []) {}

    /**
     * Calls the method of the same name on the driver.
     *
     * @param string $method the method name
     * @param mixed $arguments its arguments
     * @return mixed the driver's result
     */
    public function __call(string $method, $arguments = null) {}
}
