<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon;

class Dump
{
    /** @var mixed */
    protected $detailed = false;
    /** @var mixed */
    protected $plain = false;
    /** @var mixed */
    protected $skip = null;
    /** @var mixed */
    protected $methods = null;
    /** @var mixed */
    protected $objects = null;
    /** @var mixed */
    protected $styles = null;

    /** @return mixed */
    public function getDetailed() {}
    /**
     * @param mixed $detailed
     * @return mixed
     */
    public function setDetailed($detailed) {}
    /** @return mixed */
    public function getPlain() {}
    /**
     * @param mixed $plain
     * @return mixed
     */
    public function setPlain($plain) {}
    /** @return mixed */
    public function getSkip() {}
    /**
     * @param mixed $skip
     * @return mixed
     */
    public function setSkip($skip) {}
    /** @param mixed $styles */
    public function __construct(bool $detailed = false, $styles = []) {}
    /** @return mixed */
    public function all() {}
    /** @return mixed */
    protected function getStyle(string $type) {}
    /** @return mixed */
    public function setStyles(array $styles = []) {}
    /**
     * @param mixed $variable
     * @return mixed
     */
    public function one($variable, ?string $name = null) {}
    /**
     * @param mixed $variable
     * @param mixed $name
     * @param mixed $tab
     */
    protected function output($variable, $name = null, $tab = 1): string {}
    /**
     * @param mixed $variable
     * @return mixed
     */
    public function variable($variable, ?string $name = null) {}
    /** @return mixed */
    public function vars() {}
    /** @return mixed */
    public function source(string $filename, int $line, int $padding = 5) {}
}
