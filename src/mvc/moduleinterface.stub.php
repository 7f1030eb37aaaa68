<?php

/** @generate-class-entries */

namespace Qon\Mvc;

interface ModuleInterface
{
    /** @return mixed */
    public function registerAutoloaders(?\Qon\Loader $loader = null);
    /** @return mixed */
    public function registerServices(\Qon\Di $di);
}
