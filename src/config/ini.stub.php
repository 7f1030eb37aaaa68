<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Config;

class Ini extends \Qon\Config
{
    /** @param mixed $data */
    public function __construct($data = null) {}
    /**
     * @param mixed $ini
     * @param mixed $raw
     * @return mixed
     */
    protected function cast($ini, $raw) {}
    /**
     * @param mixed $ini
     * @param mixed $raw
     * @return mixed
     */
    protected function map($ini, $raw) {}
}
