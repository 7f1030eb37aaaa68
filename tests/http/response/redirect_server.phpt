--TEST--
Qon\Http\Response::redirect across requests through the built-in web server: the counter in a real session, its limit, its removal
--SKIPIF--
<?php if (!trim((string)shell_exec('command -v curl'))) die('skip curl not available');
--FILE--
<?php
require __DIR__ . '/../../include/servers.inc';
$dir = sys_get_temp_dir() . '/qon-resp-redirect-' . getmypid();
@mkdir($dir);
file_put_contents("$dir/go.php", <<<'PHP'
<?php
$di = new Qon\Di;
$di->get("session");
$r = $di->get("response");
$r->redirect($_GET['to'] ?? "next");
echo $r->send()->setBody("redirects " . $r->getRedirects() . "\n");
PHP);
file_put_contents("$dir/ok.php", <<<'PHP'
<?php
$di = new Qon\Di;
$di->get("session");
echo $di->get("response")->setBody("ok\n")->send();
PHP);
$server = qon_server_start($dir);
$jar = escapeshellarg("$dir/cookies.txt");
$get = function (string $page) use ($server, $jar): string {
    $out = qon_curl("-b $jar -c $jar " . escapeshellarg("$server[1]/$page"));
    // Only the status line, the Location and the body.
    return implode("\n", preg_grep('~^(HTTP/|Location:|redirects|ok)~', explode("\n", $out))) . "\n";
};
for ($i = 1; $i <= 18; $i++) {
    $out = $get("go.php");
    if ($i === 1 || $i >= 16) echo "== request $i\n", $out;
}
echo "== a page that is no redirect\n", $get("ok.php");
echo "== counting again\n", $get("go.php?to=" . urlencode("//evil.example/"));
qon_server_stop($server);
array_map('unlink', glob("$dir/*"));
rmdir($dir);
?>
--EXPECT--
== request 1
HTTP/1.1 302 Found
Location: /next
redirects 1
== request 16
HTTP/1.1 302 Found
Location: /next
redirects 16
== request 17
HTTP/1.1 302 Found
redirects 17
== request 18
HTTP/1.1 302 Found
redirects 18
== a page that is no redirect
HTTP/1.1 200 OK
ok
== counting again
HTTP/1.1 302 Found
Location: /evil.example/
redirects 1
