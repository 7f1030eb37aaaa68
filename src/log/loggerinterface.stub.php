<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Log;

/**
 * A logger: one method per level, and log() for any level.
 */
interface LoggerInterface
{
    /**
     * Logs a message at the level "emergency".
     *
     * @param string $message the message, with {key} placeholders for the context
     * @param array $context the placeholder values
     * @return mixed nothing
     */
    public function emergency(string $message, array $context = []);
    /**
     * Logs a message at the level "alert".
     *
     * @param string $message the message, with {key} placeholders for the context
     * @param array $context the placeholder values
     * @return mixed nothing
     */
    public function alert(string $message, array $context = []);
    /**
     * Logs a message at the level "critical".
     *
     * @param string $message the message, with {key} placeholders for the context
     * @param array $context the placeholder values
     * @return mixed nothing
     */
    public function critical(string $message, array $context = []);
    /**
     * Logs a message at the level "error".
     *
     * @param string $message the message, with {key} placeholders for the context
     * @param array $context the placeholder values
     * @return mixed nothing
     */
    public function error(string $message, array $context = []);
    /**
     * Logs a message at the level "warning".
     *
     * @param string $message the message, with {key} placeholders for the context
     * @param array $context the placeholder values
     * @return mixed nothing
     */
    public function warning(string $message, array $context = []);
    /**
     * Logs a message at the level "notice".
     *
     * @param string $message the message, with {key} placeholders for the context
     * @param array $context the placeholder values
     * @return mixed nothing
     */
    public function notice(string $message, array $context = []);
    /**
     * Logs a message at the level "info".
     *
     * @param string $message the message, with {key} placeholders for the context
     * @param array $context the placeholder values
     * @return mixed nothing
     */
    public function info(string $message, array $context = []);
    /**
     * Logs a message at the level "debug".
     *
     * @param string $message the message, with {key} placeholders for the context
     * @param array $context the placeholder values
     * @return mixed nothing
     */
    public function debug(string $message, array $context = []);
    /**
     * Logs a message at a level.
     *
     * @param mixed $level the level, one of the Qon\Log constants
     * @param string $message the message, with {key} placeholders for the context
     * @param array $context the placeholder values
     * @return mixed nothing
     */
    public function log($level, string $message, array $context = []);
}
