<?php

/** @generate-class-entries */

namespace Qon\Mvc\View\Engine;

interface EngineInterface
{
    public function __construct(\Qon\Mvc\View\ViewInterface $view, ?\Qon\Di $di = null);
    /** @return mixed */
    public function render(string $path, array $data = []);
}
