<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon;

/**
 * A class autoloader: namespace prefixes mapped to base directories.
 */
class Loader
{
    /** @var mixed */
    protected $prefixes = null;

    /**
     * Makes a loader; given prefixes are added and the loader registered at
     * once.
     *
     * @param array $prefixes namespace prefix => base directory
     */
    public function __construct(array $prefixes = []) {}

    /**
     * Registers loadClass() with the engine's autoloader.
     *
     * @return mixed null
     */
    public function register() {}

    /**
     * Adds a base directory for a namespace prefix.
     *
     * @param string $prefix the namespace prefix
     * @param string $baseDir its base directory
     * @param bool $prepend whether the directory is tried before the ones
     *   already given
     * @return mixed the loader
     */
    public function addNamespace(string $prefix, string $baseDir, bool $prepend = false) {}

    /**
     * Loads the file of a class from the directories of its namespace
     * prefixes.
     *
     * @param string $className the fully qualified class name
     * @return mixed the path of the file loaded, or false
     */
    public function loadClass(string $className) {}

    /**
     * Loads the file of a class from the directories of one prefix.
     *
     * @param string $prefix the namespace prefix
     * @param string $relativeClass the rest of the class name
     * @return mixed the path of the file loaded, or false
     */
    protected function loadMappedFile(string $prefix, string $relativeClass) {}

    /**
     * Requires a file when it exists.
     *
     * @param string $file the path
     * @return mixed true when the file was loaded, false otherwise
     */
    protected function requireFile(string $file) {}
}
