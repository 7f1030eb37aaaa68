<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon;

class Loader
{
    /** @var mixed */
    protected $prefixes = null;

    public function __construct(array $prefixes = []) {}
    /** @return mixed */
    public function register() {}
    /** @return mixed */
    public function addNamespace(string $prefix, string $baseDir, bool $prepend = false) {}
    /** @return mixed */
    public function loadClass(string $className) {}
    /** @return mixed */
    protected function loadMappedFile(string $prefix, string $relativeClass) {}
    /** @return mixed */
    protected function requireFile(string $file) {}
}
