<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Cli\Websocket;

class Client extends \Qon\Cli\Websocket\Websocket
{
    /** @var mixed */
    protected $socket = null;
    /** @var mixed */
    protected $message = null;
    /** @var mixed */
    protected $tick = null;

    /**
     * @param mixed $headers
     * @return mixed
     */
    public function connect(string $address = "ws://127.0.0.1:8080", $headers = []) {}
    /** @return mixed */
    protected function generateKey() {}
    /** @return mixed */
    protected function normalizeHeaders(array $headers) {}
    /** @return mixed */
    public function send(string $data, string $opcode = "text") {}
    /** @return mixed */
    public function run() {}
    /**
     * @param mixed $callback
     * @return mixed
     */
    public function onMessage($callback) {}
    /**
     * @param mixed $callback
     * @return mixed
     */
    public function onTick($callback) {}
}
