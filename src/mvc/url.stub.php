<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc;

class Url
{
    /** @var mixed */
    protected $baseUri = "/";
    /** @var mixed */
    protected $staticUri = "/";

    /** @return mixed */
    public function getBaseUri() {}
    /**
     * @param mixed $baseUri
     * @return mixed
     */
    public function setBaseUri($baseUri) {}
    /** @return mixed */
    public function getStaticUri() {}
    /**
     * @param mixed $staticUri
     * @return mixed
     */
    public function setStaticUri($staticUri) {}
    /** @return mixed */
    public function href(?string $uri = null) {}
    /** @return mixed */
    public function getStatic(?string $uri = null) {}
    /**
     * @param mixed $uri
     * @param mixed $args
     * @return mixed
     */
    public function rel($uri = null, $args = null, bool $local = true) {}
    /**
     * @param mixed $uri
     * @param mixed $args
     * @return mixed
     */
    public function get($uri = null, $args = null, bool $local = true) {}
}
