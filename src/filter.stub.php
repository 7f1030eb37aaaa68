<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon;

/**
 * The sanitiser: built-in sanitisers by name ("int", "float", "bool",
 * "string", "email", "lower", "upper", "alnum", "escape", "cssmin", "jsmin",
 * ...) and the application's own, added by name.
 */
class Filter
{
    /** @var mixed */
    protected $filters = null;

    /**
     * Adds a sanitiser under a name, replacing a built-in one of that name.
     *
     * @param string $name the name
     * @param mixed $body a Closure taking the value, or an object with a
     *   sanitize(value) method
     * @return mixed the sanitiser
     * @throws \Qon\Exception "Filter must be an object" for anything else
     */
    public function add(string $name, $body) {}

    /**
     * Runs a value through the named sanitisers, in order.
     *
     * @param mixed $value the value
     * @param mixed $filters a name, names joined by "|", or a list of
     *   names; anything else leaves the value unchanged
     * @return mixed the sanitised value
     * @throws \Qon\Exception "Filter '%s' is not supported" for an unknown
     *   name
     */
    public function sanitize($value, $filters) {}

    /**
     * Runs a value through one sanitiser; the application's own come first.
     *
     * @param string $value the value, in its string form
     * @param string $filter the sanitiser name
     * @return mixed the result
     * @throws \Qon\Exception "Filter '%s' is not supported" for an unknown
     *   name
     */
    protected function doSanitize(string $value, string $filter) {}
}
