--TEST--
Client: one close frame per side in the closing handshake, started by the client or by the server; the client then closes its socket at once and run() returns
--FILE--
<?php
require __DIR__ . '/../../../include/websocket.inc';
// The client in a child: it closes from its first tick ("client") or waits
// for the server's close ("server"); a tick bound keeps a run that never
// returns from hanging the test.
$code = <<<'PHP'
<?php
[$port, $who] = array_slice($argv, 1);
class C extends Qon\Cli\Websocket\Client { function socket() { return $this->socket; } }
$client = (new C)->connect("ws://127.0.0.1:$port/");
$client->setParams(['sleep' => 1000]);
$ticks = 0;
$client->onTick(function ($c) use (&$ticks, $who) {
    if (++$ticks === 1 && $who === 'client') $c->send(pack('n', 4001) . 'cya', 'close');
    return $ticks < 5000;
});
$client->run();
echo "run returned after ", $ticks < 5000 ? "the closing handshake" : "the tick bound", ", socket ", get_resource_type($client->socket()), "\n";
PHP;
$file = qon_script($code);

// A frame from the client, unmasked.
function read_frame($s): string {
    $head = fread($s, 2);
    if (strlen($head) < 2) return '';
    $n = ord($head[1]) & 0x7f;
    $key = fread($s, 4);
    $payload = $n ? fread($s, $n) : '';
    $out = '';
    for ($i = 0; $i < $n; $i++) $out .= $payload[$i] ^ $key[$i % 4];
    return bin2hex($head[0] . chr($n) . $out);
}
foreach (['client', 'server'] as $who) {
    $listen = stream_socket_server('tcp://127.0.0.1:0');
    $port = (int)substr(strrchr(stream_socket_get_name($listen, false), ':'), 1);
    $p = proc_open(array_merge([PHP_BINARY], qon_child_ini(), [$file, $port, $who]), [['file', '/dev/null', 'r'], ['pipe', 'w'], ['file', '/dev/null', 'w']], $pipes);
    $s = stream_socket_accept($listen, 10);
    stream_set_timeout($s, 5);
    $head = '';
    while (strpos($head, "\r\n\r\n") === false && ($line = fgets($s)) !== false) $head .= $line;
    preg_match('/Sec-Websocket-Key: (\S+)/i', $head, $m);
    fwrite($s, "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: "
        . base64_encode(sha1($m[1] . '258EAFA5-E914-47DA-95CA-C5AB0DC85B11', true)) . "\r\n\r\n");
    if ($who === 'client') {
        echo "client close: ", read_frame($s), "\n";
        fwrite($s, "\x88\x05" . pack('n', 4001) . 'cya');
    } else {
        fwrite($s, "\x88\x05" . pack('n', 4002) . 'bye');
        echo "client answer: ", read_frame($s), "\n";
    }
    $more = '';
    while (($c = fread($s, 1000)) !== '' && $c !== false) $more .= $c;
    echo "then: ", bin2hex($more), feof($s) ? "the end" : "no end before the time-out", "\n";
    echo stream_get_contents($pipes[1]);
    proc_close($p);
}
unlink($file);
?>
--EXPECT--
client close: 88050fa1637961
then: the end
run returned after the closing handshake, socket Unknown
client answer: 88050fa2627965
then: the end
run returned after the closing handshake, socket Unknown
