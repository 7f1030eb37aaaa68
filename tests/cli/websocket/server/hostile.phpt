--TEST--
Server: hostile clients (bad frames, oversized, trickling, ping flood, vanishing mid-frame) lose their own connection only
--FILE--
<?php
require __DIR__ . '/../../../include/websocket.inc';
$port = qon_ws_free_port();
$server = qon_ws_echo_server("ws://127.0.0.1:$port", [], ['timeout' => 1, 'max_message' => 1 << 20]);
qon_ws_wait_output($server, "boot\n");

function client(int $port) {
    $s = stream_socket_client("tcp://127.0.0.1:$port");
    stream_set_timeout($s, 5);
    fwrite($s, "GET /h HTTP/1.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n");
    $reply = '';
    while (strpos($reply, "\r\n\r\n") === false && ($c = fread($s, 1)) !== '' && $c !== false) $reply .= $c;
    return $s;
}
function masked(int $first, string $payload): string {
    $len = strlen($payload);
    $head = chr($first) . ($len < 126 ? chr(0x80 | $len) : chr(0x80 | 126) . pack('n', $len));
    $out = '';
    for ($i = 0; $i < $len; $i++) $out .= $payload[$i] ^ "\x07";
    return $head . "\x07\x07\x07\x07" . $out;
}
// Everything the server sends until it ends the connection (bounded).
function rest($s): string { $all = ''; while (($c = fread($s, 65536)) !== '' && $c !== false) $all .= $c; return $all; }
function echo_works(int $port): string {
    $s = client($port);
    fwrite($s, masked(0x81, 'alive'));
    return bin2hex(fread($s, 7));
}

$cases = [
    'unknown opcode' => masked(0x83, 'x'),
    'unmasked frame' => "\x81\x01x",
    'over max_message' => "\x82\xff\x00\x00\x00\x00\x00\x20\x00\x00",
    '64-bit length' => "\x82\xff\xff\xff\xff\xff\xff\xff\xff\xff",
];
foreach ($cases as $name => $bytes) {
    $s = client($port);
    fwrite($s, $bytes);
    printf("%-18s %s\n", $name, bin2hex(rest($s)));
}
// A client that trickles a frame and stalls is dropped after the time-out.
$s = client($port);
fwrite($s, "\x81");
$t = microtime(true);
echo 'trickling: ', bin2hex(rest($s)), ' after the time-out: ', var_export(microtime(true) - $t < 4, true), "\n";
// A flood of pings gets its pongs and the next message comes through.
$s = client($port);
fwrite($s, str_repeat(masked(0x89, 'p'), 1000) . masked(0x81, 'after'));
$want = str_repeat("\x8a\x01p", 1000) . "\x82\x05after";
$got = '';
while (strlen($got) < strlen($want) && ($c = fread($s, 65536)) !== '' && $c !== false) $got .= $c;
echo 'ping flood: ', var_export($got === $want, true), "\n";
// A client that closes in the middle of a frame, and one with an oversized handshake.
$s = client($port);
fwrite($s, substr(masked(0x81, str_repeat('z', 100)), 0, 50));
fclose($s);
$s = stream_socket_client("tcp://127.0.0.1:$port");
fwrite($s, "GET / HTTP/1.1\r\nX: " . str_repeat('a', 200000) . "\r\n\r\n");
echo 'big handshake: ', substr(rest($s), 0, 24), "\n";
echo 'still serving: ', echo_works($port), "\n";
$s = client($port);
fwrite($s, masked(0x81, 'shutdown'));
echo qon_ws_php_finish($server);
?>
--EXPECTF--
unknown opcode     880203ea
unmasked frame     880203ea
over max_message   880203f1
64-bit length      880203ea
trickling:  after the time-out: true
ping flood: true
big handshake: HTTP/1.1 400 Bad Request
still serving: 820561%s
boot
connect /h
disconnect
%A
clients left %d
