<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon;

/**
 * Collections of style sheets and scripts, rendered as elements by the "tag"
 * service, optionally minified into cached copies.
 */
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
     * Sets the collections.
     *
     * @param mixed $collections name => list of HTML elements
     * @return mixed the object itself
     */
    public function setCollections($collections) {}

    /**
     * The collections.
     *
     * @return mixed the collections as stored
     */
    public function getCollections() {}

    /**
     * Sets the options.
     *
     * @param mixed $options the options ("minify": NOT_EXIST, IF_CHANGE or
     *   ALWAYS; "source", "target", "forceMinified")
     * @return mixed the object itself
     */
    public function setOptions($options) {}

    /**
     * Makes the assets of the default container.
     */
    public function __construct() {}

    /**
     * One option.
     *
     * @param mixed $key the option name
     * @param mixed $defaultValue what an absent option gives
     * @return mixed the option, or defaultValue
     */
    public function getOption($key, $defaultValue = null) {}

    /**
     * Adds a style sheet or a script, chosen by the file suffix or the "type"
     * parameter.
     *
     * @param mixed $parameters the element parameters, or a path
     * @param string|null $version a version put into the query of the URL
     * @param string|null $collection the collection ("css" or "js" when
     *   empty)
     * @param mixed $minify whether to minify; null takes the option
     * @return mixed the object itself
     */
    public function add($parameters, ?string $version = null, ?string $collection = null, $minify = null) {}

    /**
     * Adds a style-sheet file, or an inline style ("content").
     *
     * @param array $parameters the element parameters
     * @param string|null $version a version put into the query of the URL
     * @param string $collection the collection
     * @param mixed $minify whether to minify; null takes the option
     * @return mixed the object itself
     */
    public function addCss(array $parameters, ?string $version = null, string $collection = "css", $minify = null) {}

    /**
     * Adds a script file, or an inline script ("content").
     *
     * @param array $parameters the element parameters
     * @param string|null $version a version put into the query of the URL
     * @param string $collection the collection
     * @param mixed $minify whether to minify; null takes the option
     * @return mixed the object itself
     */
    public function addJs(array $parameters, ?string $version = null, string $collection = "js", $minify = null) {}

    /**
     * Appends an element to a collection.
     *
     * @param mixed $key the collection name
     * @param mixed $value the element
     * @return mixed null
     */
    public function addToCollection($key, $value) {}

    /**
     * The "css" collection.
     *
     * @return mixed the list of elements
     */
    public function getCss() {}

    /**
     * The "js" collection.
     *
     * @return mixed the list of elements
     */
    public function getJs() {}

    /**
     * A collection.
     *
     * @param string $key the collection name
     * @return mixed the list of elements, or an empty array
     */
    public function get(string $key) {}

    /**
     * Minifies a text with the "cssmin" or "jsmin" sanitiser.
     *
     * @param string $content the text (null as "")
     * @param mixed $type "css" or "js"
     * @return mixed the minified text
     * @throws \InvalidArgumentException "Parameter 'content' must be of
     *   the type string"
     */
    protected function minify(string $content, $type) {}

    /**
     * The URI of a file to put into its element, writing a minified copy
     * first when asked.
     *
     * @param string $uri the file's URI (null as "")
     * @param string $type "css" or "js"
     * @param mixed $minify whether to minify
     * @return mixed the URI
     * @throws \InvalidArgumentException "Parameter 'uri' must be of the
     *   type string"
     */
    protected function prepare(string $uri, string $type, $minify) {}
}
