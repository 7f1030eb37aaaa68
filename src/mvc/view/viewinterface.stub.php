<?php

/** @generate-class-entries */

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
