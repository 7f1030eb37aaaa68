<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Cli\Websocket;

/**
 * The common part of the WebSocket server and client: frames (RFC 6455), the unframed
 * handshake I/O, parameters and time-stamped console lines.
 */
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
     * Writes text to a socket unframed, in one write.
     *
     * @param resource $socket the stream socket
     * @param string $data the text; null counts as ""
     * @return bool true when more than 0 bytes were written
     */
    public function sendClear($socket, string $data) {}
    /**
     * Sends a message as frames of at most the fragment size.
     *
     * @param resource $socket the stream socket
     * @param string $data the message; null counts as ""
     * @param string $opcode text, binary, close, ping, pong or continuation
     * @param bool $masked whether to mask the payload (a client must)
     * @return bool true when every frame was written, false on a closed, ended or timed-out socket
     */
    public function sendData($socket, string $data, string $opcode = "text", bool $masked = false) {}
    /**
     * Reads the text a peer has sent unframed (a handshake request or answer).
     *
     * @param resource $socket the stream socket
     * @return string what has arrived, "" when a read fails
     */
    public function receiveClear($socket) {}
    /**
     * Reads one message, joining its continuation frames and unmasking the payload.
     *
     * @param resource $socket the stream socket
     * @return mixed the payload, or false at the end of the stream, on a read failure or on a close
     *   frame
     */
    public function receive($socket) {}
    /**
     * Builds one frame holding the whole data.
     *
     * @param string $data the payload; null counts as ""
     * @param string $opcode the opcode name
     * @param bool $masked whether to mask the payload with a random key
     * @param bool $fin whether this is the last frame of the message
     * @return string the frame
     */
    protected function encode(string $data, string $opcode = "text", bool $masked = true, bool $fin = true) {}
    /**
     * Replaces the parameters (verbose, date_format, ...).
     *
     * @param array $params name => value
     * @return mixed the object
     */
    public function setParams(array $params) {}
    /**
     * Returns the parameters.
     *
     * @return mixed the stored parameters, null before setParams()
     */
    public function getParams() {}
    /**
     * Returns a parameter, also when it holds null, or the default when it is absent.
     *
     * @param string $key the parameter's name; null counts as ""
     * @param mixed $defaultValue the value for an absent parameter
     * @return mixed the value
     */
    public function getParam(string $key, $defaultValue = null) {}
    /**
     * Writes a time-stamped line through the "console" service's color() when the parameter verbose
     * is on, or ends the script with it.
     *
     * @param string $text the text; null counts as ""
     * @param int|null $color the colour constant of Qon\Cli\Console; null for none
     * @param int $decoration the decoration constant
     * @param int|null $bgColor the background constant; null for none
     * @param bool $exit whether to end the script with the line (printed whatever verbose says)
     * @return mixed the object
     */
    public function console(string $text, ?int $color = null, int $decoration = 0, ?int $bgColor = null, bool $exit = false) {}
    /**
     * Writes a console line in cyan, as console() does.
     *
     * @param string $text the text; null counts as ""
     * @return mixed the object
     */
    public function info(string $text) {}
    /**
     * Writes a console line in green, as console() does.
     *
     * @param string $text the text; null counts as ""
     * @return mixed the object
     */
    public function success(string $text) {}
    /**
     * Writes a console line in yellow, as console() does.
     *
     * @param string $text the text; null counts as ""
     * @return mixed the object
     */
    public function warning(string $text) {}
    /**
     * Writes a console line in red, as console() does.
     *
     * @param string $text the text; null counts as ""
     * @return mixed the object
     */
    public function error(string $text) {}
    /**
     * Returns the time since the script started.
     *
     * @param bool $human whether to give it as text
     * @return mixed seconds as a float, or the text
     */
    public function getUptime(bool $human = true) {}
    /**
     * Returns the engine's memory use.
     *
     * @param bool $human whether to give it as text
     * @return mixed bytes as an integer, or the text
     */
    public function getMemoryUsage(bool $human = true) {}
}
