--TEST--
Qon\Http\Response::send through the built-in web server: the protocol form of the status line, seen by curl
--SKIPIF--
<?php if (!trim((string)shell_exec('command -v curl'))) die('skip curl not available');
--FILE--
<?php
require __DIR__ . '/../../include/servers.inc';
$dir = sys_get_temp_dir() . '/qon-resp-send-' . getmypid();
@mkdir($dir);
file_put_contents("$dir/index.php", <<<'PHP'
<?php
new Qon\Di;
$r = new Qon\Http\Response("status " . $_GET['s'] . "\n", (int)$_GET['s']);
if (isset($_GET['v'])) $r->setProtocolVersion($_GET['v']);
$r->setHeaders(["X-Zero" => 0, "Content-Type" => "text/plain"]);
echo $r->send();
PHP);
$server = qon_server_start($dir);
foreach (["s=404", "s=201&v=HTTP/1.0", "s=299", "s=310"] as $query) {
    echo qon_curl(escapeshellarg("$server[1]/index.php?$query")), "\n";
}
qon_server_stop($server);
unlink("$dir/index.php");
rmdir($dir);
?>
--EXPECT--
HTTP/1.1 404 Not Found
Content-type: text/plain;charset=UTF-8
X-Zero: 0

status 404

HTTP/1.0 201 Created
Content-type: text/plain;charset=UTF-8
X-Zero: 0

status 201

HTTP/1.1 299
Content-type: text/plain;charset=UTF-8
X-Zero: 0

status 299

HTTP/1.1 310 Too Many Redirects
Content-type: text/plain;charset=UTF-8
X-Zero: 0

status 310
