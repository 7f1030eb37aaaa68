<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Cli\Websocket;

/**
 * A WebSocket server: accepts clients on one listening socket and serves them in one loop,
 * through callbacks.
 */
class Server extends \Qon\Cli\Websocket\Websocket
{
    /** @var mixed */
    protected $verbose = false;
    /** @var mixed */
    protected $address = null;
    /** @var mixed */
    protected $server = null;
    /** @var mixed */
    protected $sockets = null;
    /** @var mixed */
    protected $clients = null;
    /** @var mixed */
    protected $callbacks = null;

    /**
     * Sets whether the server writes console lines.
     *
     * @param mixed $verbose the switch, stored unchanged
     * @return mixed the server
     */
    public function setVerbose($verbose) {}
    /**
     * Returns the listening address.
     *
     * @return mixed the address
     */
    public function getAddress() {}
    /**
     * Returns the listening socket.
     *
     * @return mixed the socket, false when it could not be opened
     */
    public function getServer() {}
    /**
     * Returns the connected clients: socket id => client record.
     *
     * @return mixed the table
     */
    public function getClients() {}
    /**
     * Opens the listening socket.
     *
     * @param string $address ws://host:port, or tls://host:port for TLS; null counts as ""
     * @param array $options the "ssl" context options (local_cert, local_pk, passphrase, ...)
     * @throws \Qon\Exception when the address is invalid or the socket cannot be opened
     */
    public function __construct(string $address = "ws://127.0.0.1:8080", array $options = []) {}
    /**
     * Serves clients (handshakes, messages, disconnects) until the tick callback returns false.
     *
     * @return mixed null
     */
    public function run() {}
    /**
     * Performs the upgrade handshake with an accepted socket and records the client.
     *
     * @param resource $socket the accepted stream socket
     * @return mixed true when the 101 answer was written
     */
    protected function connect($socket) {}
    /**
     * Forgets a client; neither closes the socket nor calls a callback.
     *
     * @param resource $socket the client's stream socket
     * @return mixed null
     */
    public function disconnect($socket) {}
    /**
     * Registers the validate callback, called with the client record and the server during the
     * handshake; a falsy result refuses the client.
     *
     * @param mixed $callback any callable; not tested until it is called
     * @return mixed what callback() returns: the server
     */
    public function onValidate($callback) {}
    /**
     * Registers the connect callback, called with the client record and the server.
     *
     * @param mixed $callback any callable; not tested until it is called
     * @return mixed what callback() returns: the server
     */
    public function onConnect($callback) {}
    /**
     * Registers the disconnect callback, called with the client record and the server.
     *
     * @param mixed $callback any callable; not tested until it is called
     * @return mixed what callback() returns: the server
     */
    public function onDisconnect($callback) {}
    /**
     * Registers the message callback, called with the client record, the message and the server.
     *
     * @param mixed $callback any callable; not tested until it is called
     * @return mixed what callback() returns: the server
     */
    public function onMessage($callback) {}
    /**
     * Registers the tick callback, called with the server on every turn of the loop; a false result
     * ends run().
     *
     * @param mixed $callback any callable; not tested until it is called
     * @return mixed what callback() returns: the server
     */
    public function onTick($callback) {}
    /**
     * Registers the boot callback, called with the server once before the loop.
     *
     * @param mixed $callback any callable; not tested until it is called
     * @return mixed what callback() returns: the server
     */
    public function onBoot($callback) {}
    /**
     * Stores a callback under a key, replacing an earlier one.
     *
     * @param string $key the key (validate, connect, disconnect, message, tick, boot); null counts
     *   as ""
     * @param mixed $callback any value; not tested until it is called
     * @return mixed the server
     */
    public function callback(string $key, $callback) {}
}
