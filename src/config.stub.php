<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon;

class Config extends \Qon\Arr
{
    /** @param mixed $data */
    public function __construct($data = null) {}
}
