<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc\View;

abstract class Engine extends \Qon\Di\Access implements \Qon\Mvc\View\Engine\EngineInterface
{
    /** @var mixed */
    protected $view = null;
    /** @var mixed */
    protected $options = null;

    /**
     * @param mixed $options
     * @return mixed
     */
    public function setOptions($options) {}
    public function __construct(\Qon\Mvc\View\ViewInterface $view, ?\Qon\Di $di = null, array $options = []) {}
    /** @return mixed */
    public function getContent() {}
    /** @return mixed */
    public function load(string $path, array $data = []) {}
    /** @return mixed */
    public function partial(string $path, array $data = []) {}
    /** @return mixed */
    abstract public function render(string $path, array $data = []);
}
