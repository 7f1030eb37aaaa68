<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc;

interface ModuleInterface
{
    /** @return mixed */
    public function registerAutoloaders(?\Qon\Loader $loader = null);
    /** @return mixed */
    public function registerServices(\Qon\Di $di);
}
