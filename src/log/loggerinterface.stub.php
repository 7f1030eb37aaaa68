<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Log;

interface LoggerInterface
{
    /** @return mixed */
    public function emergency(string $message, array $context = []);
    /** @return mixed */
    public function alert(string $message, array $context = []);
    /** @return mixed */
    public function critical(string $message, array $context = []);
    /** @return mixed */
    public function error(string $message, array $context = []);
    /** @return mixed */
    public function warning(string $message, array $context = []);
    /** @return mixed */
    public function notice(string $message, array $context = []);
    /** @return mixed */
    public function info(string $message, array $context = []);
    /** @return mixed */
    public function debug(string $message, array $context = []);
    /**
     * @param mixed $level
     * @return mixed
     */
    public function log($level, string $message, array $context = []);
}
