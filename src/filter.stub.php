<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon;

class Filter
{
    /** @var mixed */
    protected $filters = null;

    /**
     * @param mixed $body
     * @return mixed
     */
    public function add(string $name, $body) {}
    /**
     * @param mixed $value
     * @param mixed $filters
     * @return mixed
     */
    public function sanitize($value, $filters) {}
    /** @return mixed */
    protected function doSanitize(string $value, string $filter) {}
}
