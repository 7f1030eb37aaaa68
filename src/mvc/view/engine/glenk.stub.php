<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc\View\Engine;

class Glenk extends \Qon\Mvc\View\Engine
{
    /** @var mixed */
    protected $compiler = null;

    /** @return mixed */
    public function getCompiler() {}
    /** @return mixed */
    public function compile(string $path) {}
    /** @return mixed */
    public function render(string $path, array $data = []) {}
}
