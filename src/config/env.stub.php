<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Config;

class Env extends \Qon\Config\Ini
{
    /** @param mixed $data */
    public function __construct($data = null) {}
    public function has(string $key): bool {}
    /**
     * @param mixed $defaultValue
     * @return mixed
     */
    public function get(string $key, $defaultValue = null, bool $required = false) {}
    /**
     * @param mixed $value
     * @return mixed
     */
    public function set(string $key, $value) {}
    /** @return mixed */
    public function remove(string $key) {}
    /** @return mixed */
    public function getData() {}
}
