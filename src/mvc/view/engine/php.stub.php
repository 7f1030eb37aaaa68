<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc\View\Engine;

class Php extends \Qon\Mvc\View\Engine
{
    /** @return mixed */
    public function render(string $path, array $data = []) {}
}
