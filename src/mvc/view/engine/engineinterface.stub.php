<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc\View\Engine;

/**
 * A view engine: renders the files of one extension.
 */
interface EngineInterface
{
    /**
     * Makes the engine of a view.
     *
     * @param \Qon\Mvc\View\ViewInterface $view the view
     * @param \Qon\Di|null $di the container, or null for the default one
     */
    public function __construct(\Qon\Mvc\View\ViewInterface $view, ?\Qon\Di $di = null);

    /**
     * Renders a file.
     *
     * @param string $path the file's path
     * @param array $data the variables the file sees
     * @return mixed the rendered text
     */
    public function render(string $path, array $data = []);
}
