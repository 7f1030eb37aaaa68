<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc;

/**
 * Builds the URLs of the application's pages and static files.
 */
class Url
{
    /** @var mixed */
    protected $baseUri = "/";
    /** @var mixed */
    protected $staticUri = "/";

    /**
     * The base URI of pages.
     *
     * @return mixed the base URI of pages as stored
     */
    public function getBaseUri() {}

    /**
     * Sets the base URI of pages.
     *
     * @param mixed $baseUri the base URI
     * @return mixed the object itself
     */
    public function setBaseUri($baseUri) {}

    /**
     * The base URI of static files.
     *
     * @return mixed the base URI of static files as stored
     */
    public function getStaticUri() {}

    /**
     * Sets the base URI of static files.
     *
     * @param mixed $staticUri the base URI
     * @return mixed the object itself
     */
    public function setStaticUri($staticUri) {}

    /**
     * The URL of a static file.
     *
     * @param string|null $uri the path (null as "")
     * @return mixed the URL
     */
    public function href(?string $uri = null) {}

    /**
     * The same as href().
     *
     * @param string|null $uri the path (null as "")
     * @return mixed the URL
     */
    public function getStatic(?string $uri = null) {}

    /**
     * The same as get().
     *
     * @param mixed $uri the path
     * @param mixed $args query arguments
     * @param bool $local whether the base URI is put first
     * @return mixed the URL
     */
    public function rel($uri = null, $args = null, bool $local = true) {}

    /**
     * The URL of a page, with query arguments.
     *
     * @param mixed $uri the path, or route parameters
     * @param mixed $args query arguments (an array or a query text)
     * @param bool $local whether the base URI is put first
     * @return mixed the URL
     */
    public function get($uri = null, $args = null, bool $local = true) {}
}
