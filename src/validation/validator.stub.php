<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Validation;

/**
 * The base of the validators: the options of one check and the way they are read.
 */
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

    /**
     * Stores the options unchanged.
     *
     * @param array $options the options by name, or by position from a rule string
     */
    public function __construct(array $options = []) {}
    /**
     * Checks the field's value; concrete validators add one message to the run when it fails.
     *
     * @param \Qon\Validation $validation the run
     * @param string $field the field under test
     * @return mixed true when the value passes
     */
    abstract public function validate(\Qon\Validation $validation, string $field);
    /**
     * Tells whether an option is present, also when it holds null.
     *
     * @param mixed $key the option's name or position
     * @return bool bool
     */
    public function has($key): bool {}
    /**
     * Returns an option, also when it holds null, or the default when it is absent.
     *
     * @param mixed $key the option's name or position
     * @param mixed $defaultValue the value for an absent option
     * @return mixed the option's value
     */
    public function get($key, $defaultValue = null) {}
    /**
     * Writes an option.
     *
     * @param mixed $key the option's name or position
     * @param mixed $value the new value
     * @return mixed the validator
     */
    public function set($key, $value) {}
    /**
     * Returns the given array with the options copied over it: all, only those by position
     * (NUMERIC) or only those by name (STRINGS).
     *
     * @param mixed $keys ALL, NUMERIC or STRINGS
     * @param array $options the array to copy onto
     * @return mixed the merged array
     * @throws \Exception when the options cannot be iterated
     */
    public function getOptions($keys = \Qon\Validation\Validator::ALL, array $options = []) {}
}
