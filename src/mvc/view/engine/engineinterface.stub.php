<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc\View\Engine;

interface EngineInterface
{
    public function __construct(\Qon\Mvc\View\ViewInterface $view, ?\Qon\Di $di = null);
    /** @return mixed */
    public function render(string $path, array $data = []);
}
