<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc;

class Route
{
    /** @var string */
    public const REGEX_KEYWORD = '\{([a-zA-Z0-9_]++)\}';
    /**
     * @var string
     * @cvalue QON_ROUTE_PLACEHOLDER
     */
    public const REGEX_PLACEHOLDER = UNKNOWN;
    /** @var string */
    public const REGEX_ESCAPE = '[.\+*?^$=!|]';

    /** @var mixed */
    protected $routeUri = "";
    /** @var mixed */
    protected $regexMap = null;
    /** @var mixed */
    protected $routeRegex = null;
    /** @var mixed */
    protected $defaults = null;
    /** @var mixed */
    protected $method = null;
    /** @var mixed */
    protected $error = null;

    /** @return mixed */
    public function getDefaults() {}
    /**
     * @param mixed $defaults
     * @return mixed
     */
    public function setDefaults($defaults) {}
    /** @return mixed */
    public function getMethod() {}
    /** @return mixed */
    public function getError() {}
    /** @param mixed $method */
    public function __construct(?string $uri = null, ?array $regexMap = null, $method = null) {}
    /** @return mixed */
    public function matches(string $uri, string $method = "*") {}
    /** @return mixed */
    public function checkMethod(string $method) {}
    /** @return mixed */
    public function uri(?array $params = []) {}
}
