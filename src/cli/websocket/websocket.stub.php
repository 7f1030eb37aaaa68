<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Cli\Websocket;

class Websocket
{
    /** @var mixed */
    protected static $opcodes = null;
    /** @var int */
    protected static $fragmentSize = 4096;
    /** @var string */
    protected static $magic = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    /** @var mixed */
    protected $params = null;

    /**
     * @param resource $socket
     * @return mixed
     */
    public function sendClear($socket, string $data) {}
    /**
     * @param resource $socket
     * @return mixed
     */
    public function sendData($socket, string $data, string $opcode = "text", bool $masked = false) {}
    /**
     * @param resource $socket
     * @return mixed
     */
    public function receiveClear($socket) {}
    /**
     * @param resource $socket
     * @return mixed
     */
    public function receive($socket) {}
    /** @return mixed */
    protected function encode(string $data, string $opcode = "text", bool $masked = true, bool $fin = true) {}
    /** @return mixed */
    public function setParams(array $params) {}
    /** @return mixed */
    public function getParams() {}
    /**
     * @param mixed $defaultValue
     * @return mixed
     */
    public function getParam(string $key, $defaultValue = null) {}
    /** @return mixed */
    public function console(string $text, ?int $color = null, int $decoration = 0, ?int $bgColor = null, bool $exit = false) {}
    /** @return mixed */
    public function info(string $text) {}
    /** @return mixed */
    public function success(string $text) {}
    /** @return mixed */
    public function warning(string $text) {}
    /** @return mixed */
    public function error(string $text) {}
    /** @return mixed */
    public function getUptime(bool $human = true) {}
    /** @return mixed */
    public function getMemoryUsage(bool $human = true) {}
}
