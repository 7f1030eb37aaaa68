<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Cli\Websocket;

/**
 * A WebSocket client: connects to a server and exchanges messages in a loop, through callbacks.
 */
class Client extends \Qon\Cli\Websocket\Websocket
{
    /** @var mixed */
    protected $socket = null;
    /** @var mixed */
    protected $message = null;
    /** @var mixed */
    protected $tick = null;

    /**
     * Opens the connection and performs the opening handshake.
     *
     * @param string $address ws://host:port/path, or wss:// for TLS; null counts as ""
     * @param mixed $headers extra request headers: name => value
     * @return mixed the client
     * @throws \Qon\Exception when the address is invalid, the connection fails, or the answer is
     *   not a valid handshake
     */
    public function connect(string $address = "ws://127.0.0.1:8080", $headers = []) {}
    /**
     * Returns a fresh handshake key.
     *
     * @return mixed 24 characters of base64 text
     */
    protected function generateKey() {}
    /**
     * Returns the headers under normalised names (content-type: Content-Type).
     *
     * @param array $headers name => value
     * @return mixed the headers
     */
    protected function normalizeHeaders(array $headers) {}
    /**
     * Sends a message, masked as a client must.
     *
     * @param string $data the message; null counts as ""
     * @param string $opcode text, binary, close, ping, pong or continuation
     * @return mixed true when every frame was written
     */
    public function send(string $data, string $opcode = "text") {}
    /**
     * Receives messages until the tick callback returns false.
     *
     * @return mixed null
     */
    public function run() {}
    /**
     * Registers the message callback, called with the message and the client.
     *
     * @param mixed $callback any callable; not tested until it is called
     * @return mixed the client
     */
    public function onMessage($callback) {}
    /**
     * Registers the tick callback, called with the client on every turn of the loop; a false result
     * ends run().
     *
     * @param mixed $callback any callable; not tested until it is called
     * @return mixed the client
     */
    public function onTick($callback) {}
}
