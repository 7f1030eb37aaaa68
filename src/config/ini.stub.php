<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Config;

/**
 * Configuration from an INI file with sections, its values typed: true/yes/on
 * and false/no/off as booleans, null, integers and floats.
 */
class Ini extends \Qon\Config
{
    /**
     * Loads, types and stores an INI file.
     *
     * @param mixed $data the path of the INI file
     * @throws \Qon\Exception "The file path must be a string" when no path
     *   is given
     * @throws \Exception "The argument is not initialized or iterable()"
     *   when the file cannot be read
     */
    public function __construct($data = null) {}

    /**
     * Types one value of the file from its normal reading and its raw text; a
     * subclass may change the rules.
     *
     * @param mixed $ini the value as PHP's normal INI reading gives it
     * @param mixed $raw the same value as written in the file
     * @return mixed the typed value; a value that is not a string is
     *   returned unchanged
     */
    protected function cast($ini, $raw) {}

    /**
     * Types a whole reading of the file, section by section, through cast().
     *
     * @param mixed $ini the normal reading, an array (or an Iterator)
     * @param mixed $raw the raw reading, an array with the same keys
     * @return mixed a new array with the same keys in the same order
     * @throws \Exception "The argument is not initialized or iterable()"
     *   when ini cannot be walked
     */
    protected function map($ini, $raw) {}
}
