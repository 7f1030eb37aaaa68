--TEST--
Client: against a python3-websockets server, messages come back, and each closing handshake (started by the client, then by the server) ends with the client closing its socket at once and run() returning
--SKIPIF--
<?php require __DIR__ . '/../../../include/websocket.inc'; if ($r = qon_ws_python_missing()) die("skip $r"); ?>
--FILE--
<?php
require __DIR__ . '/../../../include/websocket.inc';
$port = qon_ws_free_port();
$cmd = ['timeout', '60', '/usr/bin/python3', qon_ws_peer_dir() . '/py_server.py', $port];
$python = proc_open($cmd, [['file', '/dev/null', 'r'], ['pipe', 'w'], ['file', '/dev/null', 'w']], $pipes);
stream_set_timeout($pipes[1], 20);
echo fgets($pipes[1]);
// The client in a child: "client" closes after its echo, "server" asks the
// server to close; a tick bound keeps a run that never returns from hanging.
$code = <<<'PHP'
<?php
$port = $argv[1];
foreach (['client', 'server'] as $who) {
    $client = (new Qon\Cli\Websocket\Client)->connect("ws://127.0.0.1:$port/");
    $client->setParams(['sleep' => 1000]);
    $ticks = 0;
    $client->onMessage(function ($message, $c) use ($who) {
        echo "$who: echo $message\n";
        $who === 'client' ? $c->send(pack('n', 4001) . 'cya', 'close') : $c->send('close please');
    });
    $client->onTick(function () use (&$ticks) { return ++$ticks < 5000; });
    $client->send("hi from $who");
    $client->run();
    echo "$who: run returned after ", $ticks < 5000 ? "the closing handshake" : "the tick bound", "\n";
}
PHP;
$child = qon_ws_php_start(str_replace("\$argv[1]", (string)$port, $code));
$out = qon_ws_php_finish($child);
while (($line = fgets($pipes[1])) !== false) $out .= $line;
proc_close($python);
echo $out;
?>
--EXPECTF--
listening
client: echo hi from client
client: run returned after the closing handshake
server: echo hi from server
server: run returned after the closing handshake
%Aclosed by client 4001 cya EOF in time
%Aclosed by server 4002 server bye EOF in time
