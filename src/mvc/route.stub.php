<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc;

/**
 * One route of the pattern router: a pattern with placeholders such as
 * "/user/{id}" or optional parts in brackets, its regular expressions and the
 * methods it accepts.
 */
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

    /**
     * The route defaults.
     *
     * @return mixed the route defaults as stored
     */
    public function getDefaults() {}

    /**
     * Sets the route defaults.
     *
     * @param mixed $defaults the defaults ("module", "controller",
     *   "action", ...)
     * @return mixed the object itself
     */
    public function setDefaults($defaults) {}

    /**
     * The accepted methods: "*", a method name or a list of them.
     *
     * @return mixed the accepted methods: "*", a method name or a list of
     *   them as stored
     */
    public function getMethod() {}

    /**
     * The error of the last match.
     *
     * @return mixed the error of the last match as stored
     */
    public function getError() {}

    /**
     * Builds the route's regular expression from its pattern.
     *
     * @param string|null $uri the pattern (null as "")
     * @param array|null $regexMap placeholder name => regular expression
     * @param mixed $method the accepted method or methods; a falsy value
     *   accepts any
     */
    public function __construct(?string $uri = null, ?array $regexMap = null, $method = null) {}

    /**
     * Matches a URI and a method.
     *
     * @param string $uri the URI
     * @param string $method the request method
     * @return mixed the parameters when it matches, false when the URI
     *   matches but the method is refused, null otherwise
     */
    public function matches(string $uri, string $method = "*") {}

    /**
     * Whether the route accepts a method.
     *
     * @param string $method the method name
     * @return mixed
     */
    public function checkMethod(string $method) {}

    /**
     * Builds a URI from the pattern.
     *
     * @param array|null $params placeholder name => value
     * @return mixed the URI, or false when a required placeholder has no
     *   value
     */
    public function uri(?array $params = []) {}
}
