<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Log\Driver;

/**
 * A logger that appends one line per message to a file: "[date time] LEVEL: message".
 */
class File extends \Qon\Log\Driver
{
    /** @var mixed */
    protected $file = null;

    /**
     * Opens a log file, creating it when it does not exist; an existing file is kept as it is.
     *
     * @param string $file the path; null counts as ""
     * @throws \Qon\Exception when the file cannot be created or is not writable
     */
    public function __construct(string $file) {}

    /**
     * Appends a line with the date, the level in upper case and the filled message.
     *
     * @param mixed $level the level, any value
     * @param string $message the message; null counts as ""
     * @param array $context the placeholder values
     */
    public function log($level, string $message, array $context = []): void {}

    /**
     * Replaces each {key} of the message by the context's value under key.
     *
     * @param string $message the message; null counts as ""
     * @param array $context key => value
     * @return mixed the filled message
     */
    protected function interpolate(string $message, array $context = []) {}
}
