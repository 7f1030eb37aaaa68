<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc\View;

interface ViewInterface
{
    /** @return mixed */
    public function getEngines();
    /**
     * @param mixed $file
     * @return mixed
     */
    public function render($file = null, array $data = []);
}
