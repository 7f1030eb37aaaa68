<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Auth\Social;

class Facebook extends \Qon\Auth\Social\Adapter
{
    /** @param mixed $config */
    public function __construct($config = []) {}
    /** @return mixed */
    public function getImage() {}
    /** @return mixed */
    public function authenticate() {}
    /** @return mixed */
    public function prepareAuthParams() {}
}
