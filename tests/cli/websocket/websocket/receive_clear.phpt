--TEST--
Websocket receiveClear: text handed over one byte per read is read in one loop under one cap (no recursion), and a handshake that arrives so still gets its answer
--FILE--
<?php
// A stream whose every read gives one byte of its text; what is written to
// it is kept.
class OneByte {
    static string $text = '';
    static string $written = '';
    public $context;
    private int $at = 0;
    function stream_open($path, $mode, $options, &$opened) { $this->at = 0; self::$written = ''; return true; }
    function stream_read($n) { return $this->at < strlen(self::$text) ? self::$text[$this->at++] : ''; }
    function stream_write($data) { self::$written .= $data; return strlen($data); }
    function stream_eof() { return $this->at >= strlen(self::$text); }
    function stream_set_option($option, $a, $b) { return false; }
}
stream_wrapper_register('onebyte', 'OneByte');
function one_byte(string $text) { OneByte::$text = $text; return fopen('onebyte://x', 'r+'); }

$w = new Qon\Cli\Websocket\Websocket;
foreach ([1, 2, 4096, 60000, 70000] as $n) {
    $text = str_repeat('a', $n);
    $got = $w->receiveClear(one_byte($text));
    printf("%6d bytes, one per read: %d read, %s\n", $n, strlen($got), $got === substr($text, 0, 65536) ? 'as sent' : 'differs');
}

// An application's receiveClear still reads the rest after a one-byte piece, once.
$sub = new class extends Qon\Cli\Websocket\Websocket {
    public int $calls = 0;
    function receiveClear($socket): string { $this->calls++; return $this->calls > 1 ? '<rest>' : parent::receiveClear($socket); }
};
echo $sub->receiveClear(one_byte('xyz')), ' ', $sub->calls, "\n";

// The server's handshake over such a stream: request parsed, 101 written.
$server = new class('tcp://127.0.0.1:0') extends Qon\Cli\Websocket\Server {
    function handshake($socket) { return $this->connect($socket); }
};
$request = "GET /chat HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
         . "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
$s = one_byte($request);
var_dump($server->handshake($s));
echo strtok(OneByte::$written, "\r"), "\n";
echo str_contains(OneByte::$written, "Sec-WebSocket-Accept: s3pPLMBiTxaQ9kYGzzhZRbK+xOo=\r\n") ? "accept value right\n" : "accept value wrong\n";
echo $server->getClients()[(int)$s]['resource'], "\n";
?>
--EXPECT--
     1 bytes, one per read: 1 read, as sent
     2 bytes, one per read: 2 read, as sent
  4096 bytes, one per read: 4096 read, as sent
 60000 bytes, one per read: 60000 read, as sent
 70000 bytes, one per read: 65536 read, as sent
x<rest> 2
bool(true)
HTTP/1.1 101 WebSocket Protocol Handshake
accept value right
/chat
