--TEST--
Qon\Http\Response::sendFile under the CGI interface: byte ranges of a 1000-byte file, download headers, body mode
--SKIPIF--
<?php if (!is_executable((string)getenv('TEST_PHP_CGI_EXECUTABLE'))) die('skip php-cgi not available');
--FILE--
<?php
require __DIR__ . '/../../include/servers.inc';
$file = sys_get_temp_dir() . '/qon-resp-1000-' . getmypid();
// No carriage returns: qon_cgi turns CRLF into LF in the whole output.
$data = str_replace("\r", "x", random_bytes(1000));
file_put_contents($file, $data);

function show(string $out, string $data, array|string|null $expect): void {
    [$head, $body] = explode("\n\n", $out, 2) + [1 => ''];
    echo $head, "\n";
    if ($expect === null) {
        echo "body: ", strlen($body), " bytes\n";
    } elseif (is_string($expect)) {
        echo "body: ", $body === $expect ? "\"$expect\"" : "WRONG ($body)", "\n";
    } else {
        echo "body: ", $body === substr($data, $expect[0], $expect[1]) ? "bytes $expect[0] to " . ($expect[0] + $expect[1] - 1) : "WRONG (" . strlen($body) . " bytes)", "\n";
    }
}

$send = <<<'PHP'
<?php
$r = new Qon\Http\Response();
$r->sendFile("report.bin", "application/octet-stream", ["file" => $argv[1], "inline" => 0, "resumable" => 1, "timeout" => 0, "sleep" => 0]);
PHP;
$ranges = [
    null => [0, 1000],
    'bytes=0-499' => [0, 500],
    'bytes=500-' => [500, 500],
    'bytes=-300' => [700, 300],
    'bytes=0-0' => [0, 1],
    'bytes=999-' => [999, 1],
    'bytes=0-5000' => [0, 1000],
    'bytes=0-99,200-299' => [0, 100],
    'Bytes=10-19' => [10, 10],
    // The last 1500 or 2500 bytes of 1000: the whole file.
    'bytes=-1500' => [0, 1000],
    'bytes=-2500' => [0, 1000],
    // Another unit: not understood, so the whole file with the old status.
    'items=0-10' => [0, 1000],
    'bytes=600-500' => null,
    'bytes=1000-' => null,
    'bytes=-0' => null,
];
foreach ($ranges as $range => $expect) {
    echo "== ", $range ?: "no Range header", "\n";
    $script = qon_script(str_replace('$argv[1]', var_export($file, true), $send));
    show(qon_cgi(file_get_contents($script), $range ? ['HTTP_RANGE' => $range] : []), $data, $expect);
    unlink($script);
}

$cases = [
'not resumable: the Range header is not read' => [<<<'PHP'
<?php
class R extends Qon\Http\Response {
    protected function getByteRange(int $size): array { throw new LogicException("asked"); }
}
$r = new R();
$r->setHeader("X-Before", "kept");
$r->sendFile('a "quoted" name', "text/plain", ["file" => FILE, "inline" => "1", "resumable" => "0", "timeout" => 0, "sleep" => 0]);
PHP, ['HTTP_RANGE' => 'bytes=0-9'], [0, 1000]],
'a subclass range, inline' => [<<<'PHP'
<?php
class R extends Qon\Http\Response {
    protected function getByteRange(int $size): array { return [10, 14]; }
    public function getMessage(int $code = 200): string { return "Piece"; }
}
(new R)->setProtocolVersion("HTTP/1.0")->sendFile("x", "text/plain", ["file" => FILE, "inline" => true, "resumable" => true, "timeout" => 0, "sleep" => 0]);
PHP, [], [10, 5]],
'416 set before the call' => [<<<'PHP'
<?php
(new Qon\Http\Response)->setStatus(416)->sendFile("x", "text/plain", ["file" => FILE, "inline" => 0, "resumable" => 1, "timeout" => 0, "sleep" => 0]);
PHP, [], null],
'body mode' => [<<<'PHP'
<?php
(new Qon\Http\Response("made in memory"))->sendFile("m.txt", "text/plain", ["file" => "", "delete" => true, "inline" => 0, "resumable" => 1, "timeout" => 0, "sleep" => 0]);
PHP, ['HTTP_RANGE' => 'bytes=5-6'], "in"],
'empty body' => [<<<'PHP'
<?php
(new Qon\Http\Response)->sendFile("e.txt", "text/plain", ["file" => null, "inline" => 0, "resumable" => 0, "timeout" => 0, "sleep" => 0]);
PHP, [], null],
];
foreach ($cases as $name => [$code, $env, $expect]) {
    echo "== $name\n";
    show(qon_cgi(str_replace('FILE', var_export($file, true), $code), $env), $data, $expect);
}
unlink($file);
?>
--EXPECT--
== no Range header
Content-Type: application/octet-stream
Accept-Ranges: bytes
Content-Range: bytes 0-999/1000
Content-Length: 1000
Content-Disposition: attachment; filename="report.bin"
body: bytes 0 to 999
== bytes=0-499
Status: 206 Partial Content
Content-Type: application/octet-stream
Accept-Ranges: bytes
Content-Range: bytes 0-499/1000
Content-Length: 500
Content-Disposition: attachment; filename="report.bin"
body: bytes 0 to 499
== bytes=500-
Status: 206 Partial Content
Content-Type: application/octet-stream
Accept-Ranges: bytes
Content-Range: bytes 500-999/1000
Content-Length: 500
Content-Disposition: attachment; filename="report.bin"
body: bytes 500 to 999
== bytes=-300
Status: 206 Partial Content
Content-Type: application/octet-stream
Accept-Ranges: bytes
Content-Range: bytes 700-999/1000
Content-Length: 300
Content-Disposition: attachment; filename="report.bin"
body: bytes 700 to 999
== bytes=0-0
Status: 206 Partial Content
Content-Type: application/octet-stream
Accept-Ranges: bytes
Content-Range: bytes 0-0/1000
Content-Length: 1
Content-Disposition: attachment; filename="report.bin"
body: bytes 0 to 0
== bytes=999-
Status: 206 Partial Content
Content-Type: application/octet-stream
Accept-Ranges: bytes
Content-Range: bytes 999-999/1000
Content-Length: 1
Content-Disposition: attachment; filename="report.bin"
body: bytes 999 to 999
== bytes=0-5000
Content-Type: application/octet-stream
Accept-Ranges: bytes
Content-Range: bytes 0-999/1000
Content-Length: 1000
Content-Disposition: attachment; filename="report.bin"
body: bytes 0 to 999
== bytes=0-99,200-299
Status: 206 Partial Content
Content-Type: application/octet-stream
Accept-Ranges: bytes
Content-Range: bytes 0-99/1000
Content-Length: 100
Content-Disposition: attachment; filename="report.bin"
body: bytes 0 to 99
== Bytes=10-19
Status: 206 Partial Content
Content-Type: application/octet-stream
Accept-Ranges: bytes
Content-Range: bytes 10-19/1000
Content-Length: 10
Content-Disposition: attachment; filename="report.bin"
body: bytes 10 to 19
== bytes=-1500
Content-Type: application/octet-stream
Accept-Ranges: bytes
Content-Range: bytes 0-999/1000
Content-Length: 1000
Content-Disposition: attachment; filename="report.bin"
body: bytes 0 to 999
== bytes=-2500
Content-Type: application/octet-stream
Accept-Ranges: bytes
Content-Range: bytes 0-999/1000
Content-Length: 1000
Content-Disposition: attachment; filename="report.bin"
body: bytes 0 to 999
== items=0-10
Content-Type: application/octet-stream
Accept-Ranges: bytes
Content-Range: bytes 0-999/1000
Content-Length: 1000
Content-Disposition: attachment; filename="report.bin"
body: bytes 0 to 999
== bytes=600-500
Status: 416 Requested Range Not Satisfiable
Content-Range: bytes */1000
Content-type: text/html; charset=UTF-8
body: 0 bytes
== bytes=1000-
Status: 416 Requested Range Not Satisfiable
Content-Range: bytes */1000
Content-type: text/html; charset=UTF-8
body: 0 bytes
== bytes=-0
Status: 416 Requested Range Not Satisfiable
Content-Range: bytes */1000
Content-type: text/html; charset=UTF-8
body: 0 bytes
== not resumable: the Range header is not read
Content-type: text/plain;charset=UTF-8
X-Before: kept
Content-Length: 1000
Content-Disposition: inline; filename="a \"quoted\" name"
body: bytes 0 to 999
== a subclass range, inline
Status: 206 Piece
Content-type: text/plain;charset=UTF-8
Accept-Ranges: bytes
Content-Range: bytes 10-14/1000
Content-Length: 5
Content-Disposition: inline; filename="x"
body: bytes 10 to 14
== 416 set before the call
Status: 416 Requested Range Not Satisfiable
Content-Range: bytes */1000
Content-type: text/html; charset=UTF-8
body: 0 bytes
== body mode
Status: 206 Partial Content
Content-type: text/plain;charset=UTF-8
Accept-Ranges: bytes
Content-Range: bytes 5-6/14
Content-Length: 2
Content-Disposition: attachment; filename="m.txt"
body: "in"
== empty body
Content-type: text/plain;charset=UTF-8
Content-Length: 0
Content-Disposition: attachment; filename="e.txt"
body: 0 bytes
