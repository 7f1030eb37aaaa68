--TEST--
Server under load: 200 ws clients at once, 100 messages each, nothing lost, memory bounded
--SKIPIF--
<?php require __DIR__ . '/../../../include/websocket.inc'; if ($r = qon_ws_peer_missing()) die("skip $r"); ?>
--FILE--
<?php
require __DIR__ . '/../../../include/websocket.inc';
$port = qon_ws_free_port();
$server = qon_ws_php_start('<?php
$server = new Qon\Cli\Websocket\Server("ws://127.0.0.1:' . $port . '");
$server->setParams(["sleep" => 0]);
$stop = false;
$peak = 0;
$server->onMessage(function ($client, $message, $server) use (&$stop, &$peak) {
    if ($message === "shutdown") { $stop = true; return; }
    $server->sendData($client["socket"], $message);
    $peak = max($peak, memory_get_usage());
});
$server->onDisconnect(function ($client, $server) {});
$server->onBoot(function () { echo "boot\n"; });
$server->onTick(function () use (&$stop) { return !$stop; });
$base = memory_get_usage();
$server->run();
echo "peak growth under 8 MiB: ", var_export($peak - $base < 8 << 20, true), "\n";
');
qon_ws_wait_output($server, "boot\n");
echo qon_ws_node('load.js', ["ws://127.0.0.1:$port", 200, 100], 120);
echo qon_ws_php_finish($server, 60);
?>
--EXPECT--
echoed 20000 wrong 0
boot
peak growth under 8 MiB: true
