<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Config;

/**
 * Configuration from an INI file merged into $_ENV; its accessors then read
 * and write $_ENV itself.
 */
class Env extends \Qon\Config\Ini
{
    /**
     * Loads an INI file as Qon\Config\Ini does and merges its top-level
     * entries into $_ENV.
     *
     * @param mixed $data the path of the INI file
     * @throws \Qon\Exception "The file path must be a string" when no path
     *   is given
     */
    public function __construct($data = null) {}

    /**
     * Whether $_ENV has an element under the key, also when it holds null.
     *
     * @param string $key the key; scalars are taken in their string form,
     *   null as ""
     * @return bool true when the key is present
     */
    public function has(string $key): bool {}

    /**
     * The element of $_ENV under the key, or a default.
     *
     * @param string $key the key; scalars are taken in their string form,
     *   null as ""
     * @param mixed $defaultValue what an absent key gives
     * @param bool $required accepted; an absent key gives defaultValue
     *   either way
     * @return mixed the element, or defaultValue
     */
    public function get(string $key, $defaultValue = null, bool $required = false) {}

    /**
     * Stores a value in $_ENV under the key.
     *
     * @param string $key the key; scalars are taken in their string form,
     *   null as ""
     * @param mixed $value any value
     * @return mixed the configuration
     */
    public function set(string $key, $value) {}

    /**
     * Removes the element under the key from $_ENV; an absent key is no
     * error.
     *
     * @param string $key the key; scalars are taken in their string form,
     *   null as ""
     * @return mixed the configuration
     */
    public function remove(string $key) {}

    /**
     * The $_ENV array.
     *
     * @return mixed the array
     */
    public function getData() {}
}
