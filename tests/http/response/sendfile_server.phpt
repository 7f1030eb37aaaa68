--TEST--
Qon\Http\Response::sendFile through the built-in web server: curl downloads, ranges at the edges, a resumed download, an aborted client
--SKIPIF--
<?php if (!trim((string)shell_exec('command -v curl'))) die('skip curl not available');
--FILE--
<?php
require __DIR__ . '/../../include/servers.inc';
$dir = sys_get_temp_dir() . '/qon-resp-dl-' . getmypid();
@mkdir($dir);
$size = 300000;
$data = random_bytes($size);
file_put_contents("$dir/data.bin", $data);
file_put_contents("$dir/dl.php", <<<'PHP'
<?php
$t0 = microtime(true);
if (isset($_GET['marker'])) {
    register_shutdown_function(function () use ($t0) {
        file_put_contents($_GET['marker'], json_encode([connection_aborted(), microtime(true) - $t0]));
    });
}
$r = new Qon\Http\Response();
$r->sendFile("data.bin", "application/octet-stream", ["file" => __DIR__ . "/" . ($_GET['f'] ?? "data.bin"),
    "inline" => 0, "resumable" => 1, "timeout" => 0, "sleep" => $_GET['sleep'] ?? 0]);
PHP);
$server = qon_server_start($dir);
$url = escapeshellarg("$server[1]/dl.php");

function head_and_body(string $out): array {
    return explode("\n\n", $out, 2) + [1 => ''];
}

foreach ([null, "0-99", "0-0", "-1", ($size - 1) . "-", "1000-", "-$size", "299990-400000", "$size-", "5-4"] as $range) {
    echo "== ", $range ?? "whole file", "\n";
    [$head, $body] = head_and_body(qon_curl(($range === null ? "" : "-r " . escapeshellarg($range)) . " $url"));
    echo $head, "\n";
    if (preg_match('~^Content-Range: bytes (\d+)-(\d+)/~m', $head, $m)) {
        echo $body === substr($data, (int)$m[1], $m[2] - $m[1] + 1) ? "bytes match" : "BYTES DIFFER", "\n";
    } else {
        echo strlen($body), " bytes\n";
    }
}

// A download broken off after 100000 bytes and resumed with curl -C.
$part = "$dir/part.bin";
shell_exec("curl -s -r 0-99999 -o " . escapeshellarg($part) . " $url");
echo "== resumed\n", filesize($part), " bytes first\n";
shell_exec("curl -s -C - -o " . escapeshellarg($part) . " $url");
echo file_get_contents($part) === $data ? "resumed download matches byte for byte" : "RESUMED DOWNLOAD DIFFERS", "\n";

// A client that gives up: the loop notices it and the script ends early
// (100 chunks with a pause of 50 ms would take five seconds).
file_put_contents("$dir/big.bin", str_repeat("y", 100 * 16384));
$marker = "$dir/marker.json";
shell_exec("curl -s --max-time 0.5 -o /dev/null " . escapeshellarg("$server[1]/dl.php?f=big.bin&sleep=50&marker=" . urlencode($marker)));
for ($i = 0; $i < 100 && !file_exists($marker); $i++) usleep(50000);
[$aborted, $took] = json_decode((string)@file_get_contents($marker), true) ?? [null, null];
echo "== aborted client\n";
var_dump($aborted, $took !== null && $took < 3);

qon_server_stop($server);
array_map('unlink', glob("$dir/*"));
rmdir($dir);
?>
--EXPECT--
== whole file
HTTP/1.1 200 OK
Content-Type: application/octet-stream
Accept-Ranges: bytes
Content-Range: bytes 0-299999/300000
Content-Length: 300000
Content-Disposition: attachment; filename="data.bin"
bytes match
== 0-99
HTTP/1.1 206 Partial Content
Content-Type: application/octet-stream
Accept-Ranges: bytes
Content-Range: bytes 0-99/300000
Content-Length: 100
Content-Disposition: attachment; filename="data.bin"
bytes match
== 0-0
HTTP/1.1 206 Partial Content
Content-Type: application/octet-stream
Accept-Ranges: bytes
Content-Range: bytes 0-0/300000
Content-Length: 1
Content-Disposition: attachment; filename="data.bin"
bytes match
== -1
HTTP/1.1 206 Partial Content
Content-Type: application/octet-stream
Accept-Ranges: bytes
Content-Range: bytes 299999-299999/300000
Content-Length: 1
Content-Disposition: attachment; filename="data.bin"
bytes match
== 299999-
HTTP/1.1 206 Partial Content
Content-Type: application/octet-stream
Accept-Ranges: bytes
Content-Range: bytes 299999-299999/300000
Content-Length: 1
Content-Disposition: attachment; filename="data.bin"
bytes match
== 1000-
HTTP/1.1 206 Partial Content
Content-Type: application/octet-stream
Accept-Ranges: bytes
Content-Range: bytes 1000-299999/300000
Content-Length: 299000
Content-Disposition: attachment; filename="data.bin"
bytes match
== -300000
HTTP/1.1 200 OK
Content-Type: application/octet-stream
Accept-Ranges: bytes
Content-Range: bytes 0-299999/300000
Content-Length: 300000
Content-Disposition: attachment; filename="data.bin"
bytes match
== 299990-400000
HTTP/1.1 206 Partial Content
Content-Type: application/octet-stream
Accept-Ranges: bytes
Content-Range: bytes 299990-299999/300000
Content-Length: 10
Content-Disposition: attachment; filename="data.bin"
bytes match
== 300000-
HTTP/1.1 416 Requested Range Not Satisfiable
Content-Range: bytes */300000
Content-type: text/html; charset=UTF-8
0 bytes
== 5-4
HTTP/1.1 416 Requested Range Not Satisfiable
Content-Range: bytes */300000
Content-type: text/html; charset=UTF-8
0 bytes
== resumed
100000 bytes first
resumed download matches byte for byte
== aborted client
int(1)
bool(true)
