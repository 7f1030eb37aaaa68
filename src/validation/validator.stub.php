<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Validation;

abstract class Validator
{
    /** @var int */
    public const ALL = 0;
    /** @var int */
    public const NUMERIC = 1;
    /** @var int */
    public const STRINGS = 2;

    /** @var mixed */
    protected $options = null;

    public function __construct(array $options = []) {}
    /** @return mixed */
    abstract public function validate(\Qon\Validation $validation, string $field);
    /** @param mixed $key */
    public function has($key): bool {}
    /**
     * @param mixed $key
     * @param mixed $defaultValue
     * @return mixed
     */
    public function get($key, $defaultValue = null) {}
    /**
     * @param mixed $key
     * @param mixed $value
     * @return mixed
     */
    public function set($key, $value) {}
    /**
     * @param mixed $keys
     * @return mixed
     */
    public function getOptions($keys = \Qon\Validation\Validator::ALL, array $options = []) {}
}
