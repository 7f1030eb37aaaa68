--TEST--
Server: "timeout" bounds the whole handshake; a client trickling its request one byte at a time loses only its own connection while a correct client gets its answer
--FILE--
<?php
require __DIR__ . '/../../../include/websocket.inc';
$port = qon_ws_free_port();
$server = qon_ws_echo_server("ws://127.0.0.1:$port", [], ['timeout' => 2]);
qon_ws_wait_output($server, "boot\n");

// The trickler sends its request one byte every 0.4 s, each well within the
// time-out of one read; the correct client connects right after it.
$request = "GET /ok HTTP/1.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n";
$trickler = stream_socket_client("tcp://127.0.0.1:$port");
fwrite($trickler, $request[0]);
usleep(100000);
$client = stream_socket_client("tcp://127.0.0.1:$port");
fwrite($client, $request);
stream_set_blocking($client, false);
stream_set_blocking($trickler, false);
$answer = $trickled = '';
$ended = false;
// Bounded: 12 s, far above the time-out (before, the trickler held the loop
// for as long as it kept sending).
for ($i = 1; $i < 30 && !str_contains($answer, "\r\n\r\n"); $i++) {
    usleep(400000);
    if (!$ended) {
        @fwrite($trickler, $request[$i % strlen($request)]);
        $trickled .= (string)fread($trickler, 1000);
        $ended = feof($trickler);
    }
    $answer .= (string)fread($client, 1000);
}
echo 'correct client: ', strtok($answer, "\r"), "\n";
stream_set_blocking($trickler, true);
stream_set_timeout($trickler, 5);
while (!feof($trickler) && ($c = fread($trickler, 1000)) !== false && $c !== '') $trickled .= $c;
echo 'trickler: ', strtok($trickled, "\r"), ', connection ended: ', json_encode(feof($trickler)), "\n";

// The correct client is served afterwards like any other.
stream_set_blocking($client, true);
fwrite($client, "\x81\x88\x00\x00\x00\x00shutdown");
echo qon_ws_php_finish($server);
?>
--EXPECT--
correct client: HTTP/1.1 101 WebSocket Protocol Handshake
trickler: HTTP/1.1 400 Bad Request, connection ended: true
boot
connect /ok
clients left 1
