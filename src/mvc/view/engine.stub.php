<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc\View;

/**
 * Base class of the view engines; a template reads services as properties of
 * the engine ($this->tag).
 */
abstract class Engine extends \Qon\Di\Access implements \Qon\Mvc\View\Engine\EngineInterface
{
    /** @var mixed */
    protected $view = null;
    /** @var mixed */
    protected $options = null;

    /**
     * Sets the options.
     *
     * @param mixed $options the options
     * @return mixed the engine
     */
    public function setOptions($options) {}

    /**
     * Makes the engine of a view.
     *
     * @param \Qon\Mvc\View\ViewInterface $view the view
     * @param \Qon\Di|null $di the container, or null for the default one
     * @param array $options the engine's options
     */
    public function __construct(\Qon\Mvc\View\ViewInterface $view, ?\Qon\Di $di = null, array $options = []) {}

    /**
     * The content the view rendered before the layout.
     *
     * @return mixed the content
     */
    public function getContent() {}

    /**
     * Renders another view file through the view.
     *
     * @param string $path the file name
     * @param array $data the variables
     * @return mixed the rendered text
     */
    public function load(string $path, array $data = []) {}

    /**
     * Renders a partial through the view.
     *
     * @param string $path the file name
     * @param array $data the variables
     * @return mixed the rendered text
     */
    public function partial(string $path, array $data = []) {}

    /**
     * Renders a file.
     *
     * @param string $path the file's path
     * @param array $data the variables the file sees
     * @return mixed the rendered text
     */
    abstract public function render(string $path, array $data = []);
}
