<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc\View\Engine;

/**
 * The engine of PHP view files: the variables become local variables of the
 * file, its output the result.
 */
class Php extends \Qon\Mvc\View\Engine
{
    /**
     * Runs a PHP file and captures its output.
     *
     * @param string $path the file's path
     * @param array $data the variables the file sees
     * @return mixed the output, or null when the file cannot be opened
     */
    public function render(string $path, array $data = []) {}
}
