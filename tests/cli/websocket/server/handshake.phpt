--TEST--
Server handshake: accept key, replies 101/400/405, header forms, cookies, validation, registration
--FILE--
<?php
class Hand extends Qon\Cli\Websocket\Server {
    function shake($socket) { return $this->connect($socket); }
}
$server = new Hand('ws://127.0.0.1:0/any/path');
$seen = [];
$server->onValidate(function ($client, $s) use (&$seen) {
    $seen = $client;
    return $client['headers']['x-verdict'] ?? true;
});
function shake(Hand $server, string $request) {
    [$peer, $mine] = stream_socket_pair(STREAM_PF_UNIX, STREAM_SOCK_STREAM, 0);
    fwrite($peer, $request);
    $ok = $server->shake($mine);
    stream_set_blocking($peer, false);
    return [$ok, (string)fread($peer, 4096), $mine];
}
$rfc = "GET /chat HTTP/1.1\r\nHost: server.example.com\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
     . "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nOrigin: http://example.com\r\nSec-WebSocket-Version: 13\r\n\r\n";
[$ok, $reply, $socket] = shake($server, $rfc);
var_dump($ok);
echo $reply;
var_dump(array_keys($server->getClients()) === [(int)$socket], $server->getClients()[(int)$socket]['resource']);

$base = "Upgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: k\r\n";
$cases = [
    'LF line ends' => "GET / HTTP/1.1\nUpgrade: websocket\nConnection: Upgrade\nSec-WebSocket-Key: k\n\n",
    'folded header' => "GET / HTTP/1.1\r\n{$base}X-Long: one\r\n\ttwo\r\n\r\n",
    'POST' => "POST / HTTP/1.1\r\n$base\r\n",
    'lower-case get' => "get / HTTP/1.1\r\n$base\r\n",
    'keep-alive, Upgrade' => "GET / HTTP/1.1\r\nUpgrade: WebSocket\r\nConnection: keep-alive, Upgrade\r\nSec-WebSocket-Key: k\r\n\r\n",
    'websocket2' => "GET / HTTP/1.1\r\nUpgrade: websocket2\r\nConnection: Upgrade\r\nSec-WebSocket-Key: k\r\n\r\n",
    'no Connection' => "GET / HTTP/1.1\r\nUpgrade: websocket\r\nSec-WebSocket-Key: k\r\n\r\n",
    'upper-case names' => "GET / HTTP/1.1\r\nUPGRADE: websocket\r\nCONNECTION: upgrade\r\nSEC-WEBSOCKET-KEY: k\r\n\r\n",
    'method only' => "GET\r\n$base\r\n",
    'cookies' => "GET /c HTTP/1.1\r\n{$base}Cookie: a=1; b = 2; c; d=e=f\r\n\r\n",
    'validate 0' => "GET / HTTP/1.1\r\n{$base}X-Verdict: 0\r\n\r\n",
    'validate empty' => "GET / HTTP/1.1\r\n{$base}X-Verdict:\r\n\r\n",
    'validate yes' => "GET / HTTP/1.1\r\n{$base}X-Verdict: yes\r\n\r\n",
    'empty request' => "",
    'garbage' => str_repeat("\x00\xff", 40000),
];
foreach ($cases as $name => $request) {
    $seen = [];
    [$ok, $reply] = $request === '' ? [null, ''] : shake($server, $request);
    if ($request === '') {
        [$peer, $mine] = stream_socket_pair(STREAM_PF_UNIX, STREAM_SOCK_STREAM, 0);
        fclose($peer);
        $ok = $server->shake($mine);
    }
    $status = substr($reply, 0, strpos($reply . "\r", "\r"));
    printf("%-20s %-5s %s\n", $name, var_export($ok, true), $status);
    if ($name === 'folded header') echo '  x-long: ', $seen['headers']['x-long'], "\n";
    if ($name === 'method only') echo '  resource: ', var_export($seen['resource'], true), "\n";
    if ($name === 'cookies') echo '  cookies: ', json_encode($seen['cookies']), "\n";
}
echo count($server->getClients()), " registered\n";
?>
--EXPECT--
bool(true)
HTTP/1.1 101 WebSocket Protocol Handshake
Upgrade: WebSocket
Connection: Upgrade
Sec-WebSocket-Version: 13
Sec-WebSocket-Location: ws://127.0.0.1:0/any/path
Sec-WebSocket-Accept: s3pPLMBiTxaQ9kYGzzhZRbK+xOo=
Sec-WebSocket-Origin: http://example.com

bool(true)
string(5) "/chat"
LF line ends         true  HTTP/1.1 101 WebSocket Protocol Handshake
folded header        true  HTTP/1.1 101 WebSocket Protocol Handshake
  x-long: one two
POST                 false HTTP/1.1 405 Method Not Allowed
lower-case get       true  HTTP/1.1 101 WebSocket Protocol Handshake
keep-alive, Upgrade  true  HTTP/1.1 101 WebSocket Protocol Handshake
websocket2           false HTTP/1.1 400 Bad Request
no Connection        false HTTP/1.1 400 Bad Request
upper-case names     true  HTTP/1.1 101 WebSocket Protocol Handshake
method only          true  HTTP/1.1 101 WebSocket Protocol Handshake
  resource: NULL
cookies              true  HTTP/1.1 101 WebSocket Protocol Handshake
  cookies: {"a":"1","b":" 2","d":"e=f"}
validate 0           false HTTP/1.1 400 Bad Request
validate empty       false HTTP/1.1 400 Bad Request
validate yes         true  HTTP/1.1 101 WebSocket Protocol Handshake
empty request        false 
garbage              false HTTP/1.1 405 Method Not Allowed
9 registered
