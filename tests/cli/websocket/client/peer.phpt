--TEST--
Client: talks to a ws server (plain and TLS): handshake, echoes of every size, pings answered, masked frames
--SKIPIF--
<?php require __DIR__ . '/../../../include/websocket.inc'; if ($r = qon_ws_peer_missing()) die("skip $r"); ?>
--FILE--
<?php
require __DIR__ . '/../../../include/websocket.inc';
[$cert, $key] = qon_ws_certificate(sys_get_temp_dir() . '/qon-ws-client-' . md5(__DIR__));
// The client opens TLS with the platform's default settings: the child
// trusts the test's certificate through openssl.cafile.
$code = <<<'PHP'
<?php
[$scheme, $host, $port] = array_slice($argv, 1);
$client = new Qon\Cli\Websocket\Client;
$client->connect("$scheme://$host:$port/chat?room=1", ['HTTP_ORIGIN' => 'http://app.test']);
$client->setParams(['sleep' => 1000]);
$sent = ['hello', '', str_repeat('x', 5000), str_repeat('y', 1 << 20)];
$got = [];
$client->onMessage(function ($message, $c) use (&$got, $client) { $got[] = [$message, $c === $client]; });
$client->onTick(function () use (&$got, $sent) { return count($got) < count($sent); });
foreach ($sent as $m) var_dump($client->send($m));
$client->run();
foreach ($got as $i => [$m, $same]) echo $scheme, ' ', strlen($m), ' ', $m === $sent[$i] ? 'same' : 'differs', ' ', $same ? 'client' : '?', "\n";
$client->send(pack('n', 1000), 'close');
PHP;
$file = qon_script($code);
foreach (['ws' => [], 'wss' => [$cert, $key]] as $scheme => $tls) {
    $port = qon_ws_free_port();
    $node = qon_ws_node_start('echo-server.js', array_merge([$port], $tls));
    fgets($node[1][1]);
    $cmd = array_merge([PHP_BINARY], qon_child_ini(), ['-d', "openssl.cafile=$cert", $file, $scheme, $tls ? 'localhost' : '127.0.0.1', $port]);
    $p = proc_open($cmd, [['file', '/dev/null', 'r'], ['pipe', 'w'], ['file', '/dev/null', 'w']], $pipes);
    echo stream_get_contents($pipes[1]);
    proc_close($p);
    stream_set_timeout($node[1][1], 10);
    while (($line = fgets($node[1][1])) !== false) echo $line;
    qon_ws_node_stop($node);
}
unlink($file);
?>
--EXPECT--
bool(true)
bool(true)
bool(true)
bool(true)
ws 5 same client
ws 0 same client
ws 5000 same client
ws 1048576 same client
url /chat?room=1 origin http://app.test
pong hi
closed 1000
bool(true)
bool(true)
bool(true)
bool(true)
wss 5 same client
wss 0 same client
wss 5000 same client
wss 1048576 same client
url /chat?room=1 origin http://app.test
pong hi
closed 1000
