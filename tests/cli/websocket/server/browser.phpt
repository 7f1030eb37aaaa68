--TEST--
Server: headless Chromium's own WebSocket gets a clean close with the application's code and reason, for a close started by the server and by the page
--SKIPIF--
<?php
if (getenv("USE_ZEND_ALLOC") === "0") die("skip not under the memory check: the browser's timeouts do not allow a server under valgrind");
if (!is_executable("/usr/bin/chromium")) die("skip chromium is not installed (scripts/deps installs it)");
if (!is_dir(__DIR__ . "/../../../include/npm/node_modules/puppeteer-core")) die("skip puppeteer-core is not installed (scripts/deps installs it with npm)");
if (!trim((string)shell_exec("command -v node"))) die("skip node is missing");
?>
--FILE--
<?php
require __DIR__ . '/../../../include/websocket.inc';
$port = qon_ws_free_port();
$server = qon_ws_echo_server("ws://127.0.0.1:$port");
qon_ws_wait_output($server, "boot\n");
$env = getenv();
$env["QON_NPM"] = realpath(__DIR__ . "/../../../include/npm");
$env["QON_CHROMIUM"] = "/usr/bin/chromium";
$p = proc_open(["timeout", "90", "node", qon_ws_peer_dir() . "/browser.js", "ws://127.0.0.1:$port"], [1 => ["pipe", "w"], 2 => ["pipe", "w"]], $pipes, null, $env);
echo stream_get_contents($pipes[1]);
proc_close($p);
$last = stream_socket_client("tcp://127.0.0.1:$port");
fwrite($last, "GET /last HTTP/1.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n");
fgets($last);
fwrite($last, "\x81\x88\x00\x00\x00\x00shutdown");
echo qon_ws_php_finish($server);
?>
--EXPECT--
server closes: echo hello, code 4000, reason "bye", wasClean true
browser closes: echo hello, code 4001, reason "page bye", wasClean true
boot
connect /browser-server
disconnect
connect /browser-page
disconnect
connect /last
clients left 1
