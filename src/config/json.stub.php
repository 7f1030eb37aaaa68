<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Config;

/**
 * Configuration from a JSON text or from a file holding one.
 */
class Json extends \Qon\Config
{
    /**
     * Decodes and stores a JSON object; text that is not JSON gives an empty
     * configuration.
     *
     * @param mixed $data the JSON text, or the path of a file holding it
     * @throws \Qon\Exception "Data must be a json string or path to the
     *   file" when no string is given
     * @throws \Qon\Exception "Only string keys are allowed" for a JSON
     *   list
     */
    public function __construct($data = null) {}
}
