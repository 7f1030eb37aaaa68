--TEST--
Server over TLS: a client trickling its TLS handshake loses only its own connection after "timeout"; a correct client gets its answer
--FILE--
<?php
require __DIR__ . '/../../../include/websocket.inc';
[$cert, $key] = qon_ws_certificate(sys_get_temp_dir() . '/qon-ws-tls-trickle-' . md5(__DIR__));
$port = qon_ws_free_port();
$server = qon_ws_echo_server("wss://127.0.0.1:$port", ['local_cert' => $cert, 'local_pk' => $key, 'verify_peer' => false], ['timeout' => 2]);
qon_ws_wait_output($server, "boot\n");

// The trickler sends bytes of a TLS record header one every 0.4 s: the
// server's TLS handshake waits for the rest of it.
$trickler = stream_socket_client("tcp://127.0.0.1:$port");
stream_set_blocking($trickler, false);
$hello = "\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03" . str_repeat("\x00", 40);
fwrite($trickler, $hello[0]);
usleep(100000);
// The correct client, in a child so that its TLS handshake can wait while
// the trickler goes on (bounded: 12 s, far above the time-out).
$client = qon_ws_php_start('<?php
$s = stream_socket_client("tls://127.0.0.1:' . $port . '", $errno, $errstr, 20, STREAM_CLIENT_CONNECT,
    stream_context_create(["ssl" => ["verify_peer" => false, "verify_peer_name" => false]]));
if (!$s) { echo "no TLS: $errstr\n"; exit; }
fwrite($s, "GET /tls HTTP/1.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n");
echo "correct client: ", trim(fgets($s)), "\n";
fgets($s); fgets($s); fgets($s); fgets($s); fgets($s); fgets($s);
fwrite($s, "\x81\x88\x00\x00\x00\x00shutdown");
');
$ended = false;
for ($i = 1; $i < 30 && !$ended && !str_contains((string)@file_get_contents($client['out']), 'correct client'); $i++) {
    usleep(400000);
    @fwrite($trickler, $hello[$i % strlen($hello)]);
    fread($trickler, 1000);
    $ended = feof($trickler);
}
echo qon_ws_php_finish($client, 20);
echo qon_ws_php_finish($server);
?>
--EXPECTF--
correct client: HTTP/1.1 101 WebSocket Protocol Handshake
boot
%AWarning: stream_socket_accept(): SSL: Handshake timed out%A
connect /tls
clients left %d
