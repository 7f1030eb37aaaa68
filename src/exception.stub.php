<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon;

class Exception extends \Exception
{
    /**
     * @param mixed $message
     * @param mixed $code
     * @param mixed $previous
     */
    public function __construct($message = "", $code = 0, $previous = null) {}
    /**
     * @param mixed $e
     * @return mixed
     */
    public function getFullTraceAsString($e) {}
    /** @return mixed */
    public static function errorHandler(int $code, string $message, ?string $file = null, int $line = 0, array $context = []) {}
    /** @return mixed */
    public static function handler(\Throwable $e) {}
    /** @return mixed */
    public static function shutdownHandler() {}
}
