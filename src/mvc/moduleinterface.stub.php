<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc;

/**
 * What the dispatcher asks of a module object when it loads the module.
 */
interface ModuleInterface
{
    /**
     * Registers the module's namespaces with the loader.
     *
     * @param \Qon\Loader|null $loader the "loader" service
     * @return mixed
     */
    public function registerAutoloaders(?\Qon\Loader $loader = null);

    /**
     * Registers the module's services.
     *
     * @param \Qon\Di $di the container
     * @return mixed
     */
    public function registerServices(\Qon\Di $di);
}
