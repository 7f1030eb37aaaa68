<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon;

class Assets
{
    /** @var int */
    public const NEVER = 0;
    /** @var int */
    public const NOT_EXIST = 1;
    /** @var int */
    public const IF_CHANGE = 2;
    /** @var int */
    public const ALWAYS = 3;

    /** @var mixed */
    protected $di = null;
    /** @var mixed */
    protected $collections = null;
    /** @var mixed */
    protected $options = null;

    /**
     * @param mixed $collections
     * @return mixed
     */
    public function setCollections($collections) {}
    /** @return mixed */
    public function getCollections() {}
    /**
     * @param mixed $options
     * @return mixed
     */
    public function setOptions($options) {}
    public function __construct() {}
    /**
     * @param mixed $key
     * @param mixed $defaultValue
     * @return mixed
     */
    public function getOption($key, $defaultValue = null) {}
    /**
     * @param mixed $parameters
     * @param mixed $minify
     * @return mixed
     */
    public function add($parameters, ?string $version = null, ?string $collection = null, $minify = null) {}
    /**
     * @param mixed $minify
     * @return mixed
     */
    public function addCss(array $parameters, ?string $version = null, string $collection = "css", $minify = null) {}
    /**
     * @param mixed $minify
     * @return mixed
     */
    public function addJs(array $parameters, ?string $version = null, string $collection = "js", $minify = null) {}
    /**
     * @param mixed $key
     * @param mixed $value
     * @return mixed
     */
    public function addToCollection($key, $value) {}
    /** @return mixed */
    public function getCss() {}
    /** @return mixed */
    public function getJs() {}
    /** @return mixed */
    public function get(string $key) {}
    /**
     * @param mixed $type
     * @return mixed
     */
    protected function minify(string $content, $type) {}
    /**
     * @param mixed $minify
     * @return mixed
     */
    protected function prepare(string $uri, string $type, $minify) {}
}
