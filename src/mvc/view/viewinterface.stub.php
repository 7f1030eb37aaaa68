<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc\View;

/**
 * What a view engine needs of its view.
 */
interface ViewInterface
{
    /**
     * The engines by file extension.
     *
     * @return mixed extension => engine
     */
    public function getEngines();

    /**
     * Renders a view file.
     *
     * @param mixed $file the file name
     * @param array $data the variables the file sees, merged over the
     *   view's own
     * @return mixed the rendered text
     */
    public function render($file = null, array $data = []);
}
