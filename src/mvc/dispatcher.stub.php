<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc;

class Dispatcher extends \Qon\Dispatcher
{
    /** @var int */
    public const REDIRECT_CYCLIC = 5;

    /** @var mixed */
    protected $method = null;
    /** @var mixed */
    protected $handlers = "Controllers";
    /** @var mixed */
    protected $handlerSuffix = "Controller";

    /** @return mixed */
    public function getMethod() {}
    /**
     * @param mixed $method
     * @return mixed
     */
    public function setMethod($method) {}
    public function getActiveMethod(): string {}
    /** @return mixed */
    public function dispatch() {}
}
