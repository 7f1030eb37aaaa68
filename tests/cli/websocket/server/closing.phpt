--TEST--
Server: one close frame per side in the closing handshake, started by the application or by the client, and the connection ends at once after it
--FILE--
<?php
require __DIR__ . '/../../../include/websocket.inc';
$port = qon_ws_free_port();
$code = '<?php
$server = new Qon\Cli\Websocket\Server("ws://127.0.0.1:' . $port . '");
$server->setParams(["sleep" => 1000]);
$stop = false;
$server->onDisconnect(function ($client) { echo "disconnect ", $client["resource"], "\n"; });
$server->onMessage(function ($client, $message, $server) use (&$stop) {
    if ($message === "shutdown") $stop = true;
    if ($message === "close me") $server->sendData($client["socket"], pack("n", 4000) . "bye", "close");
});
$server->onTick(function () use (&$stop) { return !$stop; });
$server->onBoot(function () { echo "boot\n"; });
$server->run();
echo "clients left ", count($server->getClients()), "\n";
';
$child = qon_ws_php_start($code);
qon_ws_wait_output($child, "boot\n");

function client(int $port, string $path) {
    $s = stream_socket_client("tcp://127.0.0.1:$port");
    stream_set_timeout($s, 5);
    fwrite($s, "GET $path HTTP/1.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n");
    $reply = '';
    while (strpos($reply, "\r\n\r\n") === false && ($c = fread($s, 1)) !== '' && $c !== false) $reply .= $c;
    return $s;
}
function masked(int $first, string $payload): string {
    $out = '';
    for ($i = 0; $i < strlen($payload); $i++) $out .= $payload[$i] ^ "\x05";
    return chr($first) . chr(0x80 | strlen($payload)) . "\x05\x05\x05\x05" . $out;
}
// Every byte the server sends until it ends the connection, and whether the
// end came before the read time-out.
function rest($s): string {
    $all = '';
    while (($c = fread($s, 65536)) !== '' && $c !== false) $all .= $c;
    return bin2hex($all) . (feof($s) ? ' then the end' : ' and no end');
}

// The application closes: its close frame, the client's answer, then only the end.
$s = client($port, '/server-closes');
fwrite($s, masked(0x81, 'close me'));
echo 'server close: ', bin2hex(fread($s, 7)), "\n";
fwrite($s, masked(0x88, pack('n', 4000) . 'bye'));
echo 'after the answer: ', rest($s), "\n";
// The client closes: one close back with its code and reason, then the end.
$s = client($port, '/client-closes');
fwrite($s, masked(0x88, pack('n', 4001) . 'cya'));
echo 'answer: ', rest($s), "\n";

$s = client($port, '/last');
fwrite($s, masked(0x81, 'shutdown'));
echo qon_ws_php_finish($child);
?>
--EXPECT--
server close: 88050fa0627965
after the answer:  then the end
answer: 88050fa1637961 then the end
boot
disconnect /server-closes
disconnect /client-closes
clients left 1
