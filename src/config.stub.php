<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon;

/**
 * Configuration as a tree of containers: string keys, sections as nested
 * Qon\Config objects, lists kept as arrays.
 */
class Config extends \Qon\Arr
{
    /**
     * Builds the tree from an array, or from the array that a PHP file
     * returns.
     *
     * @param mixed $data an array, the path of a PHP file returning one,
     *   or null for an empty configuration
     * @throws \Qon\Exception "Config file '%s' doesn't exist" for a path
     *   that names no file
     * @throws \Qon\Exception "The configuration must be an Array" for
     *   anything else that is no array
     * @throws \Qon\Exception "Only string keys are allowed" for a
     *   top-level integer key
     */
    public function __construct($data = null) {}
}
