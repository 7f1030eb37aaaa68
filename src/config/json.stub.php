<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Config;

class Json extends \Qon\Config
{
    /** @param mixed $data */
    public function __construct($data = null) {}
}
