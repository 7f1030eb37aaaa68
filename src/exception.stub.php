<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon;

/**
 * The framework's exception. Its message may be a message array [format,
 * arguments...]; it is translated by the "i18n" service when there is one.
 * Its static methods are the handlers that Qon\Di::errors() installs.
 */
class Exception extends \Exception
{
    /**
     * Builds the message: through the "i18n" service when the container has
     * one, otherwise by filling the format with its arguments.
     *
     * @param mixed $message the text, or a message array [format,
     *   arguments...] (string keys are placeholder => replacement pairs)
     * @param mixed $code the exception code
     * @param mixed $previous the previous throwable, or null
     */
    public function __construct($message = "", $code = 0, $previous = null) {}

    /**
     * The full trace of a throwable as text, with the arguments of every
     * frame.
     *
     * @param mixed $e the throwable (any object whose getTrace() gives the
     *   frames)
     * @return mixed the trace text
     */
    public function getFullTraceAsString($e) {}

    /**
     * The error handler: turns an error the current error_reporting() covers
     * into an ErrorException.
     *
     * @param int $code the error level
     * @param string $message the error message
     * @param string|null $file the file, or null
     * @param int $line the line
     * @param array $context ignored
     * @return mixed true for an error that is not reported
     * @throws \ErrorException for a reported error
     */
    public static function errorHandler(int $code, string $message, ?string $file = null, int $line = 0, array $context = []) {}

    /**
     * The exception handler: applies the hooks of an uncaught throwable and
     * sends the response, or shows the error.
     *
     * @param \Throwable $e the uncaught throwable
     * @return mixed does not return normally
     */
    public static function handler(\Throwable $e) {}

    /**
     * The shutdown function: handles a fatal error that ended the script.
     *
     * @return mixed nothing
     */
    public static function shutdownHandler() {}
}
