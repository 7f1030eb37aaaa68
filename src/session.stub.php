<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon;

class Session extends \Qon\Arr
{
    /** @var bool */
    protected $started = false;

    public function __construct() {}
    /** @return mixed */
    public function start() {}
    /** @return mixed */
    public function isStarted(bool $autoStart = true) {}
    /** @return mixed */
    public function getId() {}
    /** @return mixed */
    public function regenerate() {}
    /** @return mixed */
    public function destroy() {}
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
