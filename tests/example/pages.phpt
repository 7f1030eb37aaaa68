--TEST--
The example application through the built-in web server: pages, JSON, XML, 404, session counter, remembered name
--SKIPIF--
<?php if (!shell_exec("command -v curl")) echo "skip curl is missing"; ?>
--FILE--
<?php
require __DIR__ . "/../include/servers.inc";
$server = qon_server_start(__DIR__ . "/../../example/public");
$url = $server[1];
$jar = tempnam(sys_get_temp_dir(), "qon-jar");
$get = fn(string $q) => (string)shell_exec("curl -s -c $jar -b $jar " . escapeshellarg("$url/$q"));
$status = fn(string $q) => trim((string)shell_exec("curl -s -o /dev/null -w '%{http_code}' -c $jar -b $jar " . escapeshellarg("$url/$q")));

preg_match('{<h1>(.*)</h1>}', $get(""), $m);
echo $m[1], "\n";
echo $get("?page=json&x=1"), "\n";
echo str_contains($get("?page=xml"), "<app>qon example</app>") ? "xml ok" : "xml missing", "\n";
echo $status("?page=missing"), "\n";
echo $get("?page=visit"), "\n", $get("?page=visit"), "\n";
echo $status("?page=remember&name=Ada"), "\n";
preg_match('{<h1>(.*)</h1>}', $get(""), $m);
echo $m[1], "\n";

// A new visitor whose browser sends a session id PHP refuses gets a fresh session.
echo shell_exec("curl -s -H 'Cookie: PHPSESSID=bad!id' " . escapeshellarg("$url/?page=visit")), "\n";

qon_server_stop($server);
unlink($jar);
?>
--EXPECT--
Hello, stranger
{"app":"qon example","method":"GET","query":{"page":"json","x":"1"},"ajax":false}
xml ok
404
Visits in this session: 1
Visits in this session: 2
302
Hello, Ada
Visits in this session: 1
