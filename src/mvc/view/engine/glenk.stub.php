<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc\View\Engine;

/**
 * The template engine: templates are translated to PHP files under the
 * "compileDir" option, by the compile policy of the "compile" option (NEVER,
 * NOT_EXIST, IF_CHANGE, ALWAYS). Output is not escaped unless a template asks
 * with |e.
 */
class Glenk extends \Qon\Mvc\View\Engine
{
    /** @var mixed */
    protected $compiler = null;

    /**
     * The compiler.
     *
     * @return mixed the compiler as stored
     */
    public function getCompiler() {}

    /**
     * Translates a template as the compile policy says.
     *
     * @param string $path the template's path
     * @return mixed the path of the compiled file
     * @throws \InvalidArgumentException "Parameter 'path' must be of the
     *   type string"
     * @throws \Qon\Exception for a template that cannot be compiled
     */
    public function compile(string $path) {}

    /**
     * Compiles and runs a template.
     *
     * @param string $path the template's path
     * @param array $data the variables the template sees
     * @return mixed the rendered text
     */
    public function render(string $path, array $data = []) {}
}
