<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Di;

class Access
{
    /** @var mixed */
    protected $di = null;

    /** @return mixed */
    public function __get(string $property) {}
    /**
     * @param mixed $value
     * @return mixed
     */
    public function __set(string $property, $value) {}
}
