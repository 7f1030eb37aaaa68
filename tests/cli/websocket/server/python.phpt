--TEST--
Server: a python3-websockets client exchanges messages and a ping, and both closing handshakes (started by the server and by the client) end cleanly and at once
--SKIPIF--
<?php require __DIR__ . '/../../../include/websocket.inc'; if ($r = qon_ws_python_missing()) die("skip $r"); ?>
--FILE--
<?php
require __DIR__ . '/../../../include/websocket.inc';
$port = qon_ws_free_port();
$server = qon_ws_echo_server("ws://127.0.0.1:$port");
qon_ws_wait_output($server, "boot\n");
echo qon_ws_python('py_client.py', ["ws://127.0.0.1:$port"]);
echo qon_ws_php_finish($server);
?>
--EXPECT--
echo hello
echo 00ff
pong
server closed 4000 bye in time
client closed 4001 client bye in time
boot
connect /py
disconnect
connect /py2
disconnect
connect /last
clients left 1
