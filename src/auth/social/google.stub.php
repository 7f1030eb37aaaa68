<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Auth\Social;

class Google extends \Qon\Auth\Social\Adapter
{
    /** @param mixed $config */
    public function __construct($config = []) {}
    /** @return mixed */
    public function getBirthday() {}
    /** @return mixed */
    public function authenticate() {}
    /** @return mixed */
    public function prepareAuthParams() {}
}
