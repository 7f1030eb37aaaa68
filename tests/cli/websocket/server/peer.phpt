--TEST--
Server: a ws client exchanges text, binary, fragmented, empty and 1 MiB messages, pings and close codes
--SKIPIF--
<?php require __DIR__ . '/../../../include/websocket.inc'; if ($r = qon_ws_peer_missing()) die("skip $r"); ?>
--FILE--
<?php
require __DIR__ . '/../../../include/websocket.inc';
$port = qon_ws_free_port();
$server = qon_ws_echo_server("ws://127.0.0.1:$port");
qon_ws_wait_output($server, "boot\n");
echo qon_ws_node('scenarios.js', ["ws://127.0.0.1:$port"]);
echo qon_ws_php_finish($server);
?>
--EXPECT--
text echoed 5
binary echoed 4
empty echoed 0
1MiB echoed 1048576
fragmented frag-mented
pong p1
next message after ping
close 1000
close 1001 -> 1001
close 3000 -> 3000
close 4999 -> 4999
close 1006
boot
connect /chat?room=1
disconnect
connect /chat?room=1
disconnect
connect /chat?room=1
disconnect
connect /chat?room=1
disconnect
connect /chat?room=1
disconnect
connect /chat?room=1
clients left 1
