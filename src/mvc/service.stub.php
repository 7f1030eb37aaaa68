<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc;

/**
 * Base class of an application's services: every method it does not define
 * goes to its model.
 */
abstract class Service extends \Qon\Di\Access
{
    /** @var mixed */
    protected $model = null;

    /**
     * Sets the model.
     *
     * @param mixed $model the model
     * @return mixed the service
     */
    public function setModel($model) {}

    /**
     * The model.
     *
     * @return mixed the model as stored
     */
    public function getModel() {}

    /**
     * Calls the method of the same name on the model.
     *
     * @param string $method the method name
     * @param mixed $arguments its arguments
     * @return mixed the model method's result
     * @throws \Qon\Exception when the model property holds no
     *   Qon\Mvc\Model
     */
    public function __call(string $method, $arguments = null) {}
}
