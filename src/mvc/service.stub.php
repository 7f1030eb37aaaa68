<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc;

abstract class Service extends \Qon\Di\Access
{
    /** @var mixed */
    protected $model = null;

    /**
     * @param mixed $model
     * @return mixed
     */
    public function setModel($model) {}
    /** @return mixed */
    public function getModel() {}
    /**
     * @param mixed $arguments
     * @return mixed
     */
    public function __call(string $method, $arguments = null) {}
}
