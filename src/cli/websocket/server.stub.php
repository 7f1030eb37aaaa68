<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Cli\Websocket;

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
     * @param mixed $verbose
     * @return mixed
     */
    public function setVerbose($verbose) {}
    /** @return mixed */
    public function getAddress() {}
    /** @return mixed */
    public function getServer() {}
    /** @return mixed */
    public function getClients() {}
    public function __construct(string $address = "ws://127.0.0.1:8080", array $options = []) {}
    /** @return mixed */
    public function run() {}
    /**
     * @param resource $socket
     * @return mixed
     */
    protected function connect($socket) {}
    /**
     * @param resource $socket
     * @return mixed
     */
    public function disconnect($socket) {}
    /**
     * @param mixed $callback
     * @return mixed
     */
    public function onValidate($callback) {}
    /**
     * @param mixed $callback
     * @return mixed
     */
    public function onConnect($callback) {}
    /**
     * @param mixed $callback
     * @return mixed
     */
    public function onDisconnect($callback) {}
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
    /**
     * @param mixed $callback
     * @return mixed
     */
    public function onBoot($callback) {}
    /**
     * @param mixed $callback
     * @return mixed
     */
    public function callback(string $key, $callback) {}
}
