<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Log;

/**
 * The base of the loggers: each level method hands its level to log().
 */
abstract class Driver implements \Qon\Log\LoggerInterface
{
    /**
     * Logs a message at the level "emergency", through log().
     *
     * @param string $message the message, with {key} placeholders for the context; null counts as
     *   ""
     * @param array $context the placeholder values
     */
    public function emergency(string $message, array $context = []): void {}
    /**
     * Logs a message at the level "alert", through log().
     *
     * @param string $message the message, with {key} placeholders for the context; null counts as
     *   ""
     * @param array $context the placeholder values
     */
    public function alert(string $message, array $context = []): void {}
    /**
     * Logs a message at the level "critical", through log().
     *
     * @param string $message the message, with {key} placeholders for the context; null counts as
     *   ""
     * @param array $context the placeholder values
     */
    public function critical(string $message, array $context = []): void {}
    /**
     * Logs a message at the level "error", through log().
     *
     * @param string $message the message, with {key} placeholders for the context; null counts as
     *   ""
     * @param array $context the placeholder values
     */
    public function error(string $message, array $context = []): void {}
    /**
     * Logs a message at the level "warning", through log().
     *
     * @param string $message the message, with {key} placeholders for the context; null counts as
     *   ""
     * @param array $context the placeholder values
     */
    public function warning(string $message, array $context = []): void {}
    /**
     * Logs a message at the level "notice", through log().
     *
     * @param string $message the message, with {key} placeholders for the context; null counts as
     *   ""
     * @param array $context the placeholder values
     */
    public function notice(string $message, array $context = []): void {}
    /**
     * Logs a message at the level "info", through log().
     *
     * @param string $message the message, with {key} placeholders for the context; null counts as
     *   ""
     * @param array $context the placeholder values
     */
    public function info(string $message, array $context = []): void {}
    /**
     * Logs a message at the level "debug", through log().
     *
     * @param string $message the message, with {key} placeholders for the context; null counts as
     *   ""
     * @param array $context the placeholder values
     */
    public function debug(string $message, array $context = []): void {}
    /**
     * Writes a message at a level; what a logger implements.
     *
     * @param mixed $level the level, any value
     * @param string $message the message, with {key} placeholders for the context
     * @param array $context the placeholder values
     */
    abstract public function log($level, string $message, array $context = []): void;
}
