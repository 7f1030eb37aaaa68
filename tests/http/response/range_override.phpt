--TEST--
Qon\Http\Response::sendFile keeps the range of an overriding getByteRange inside the file: the headers describe the bytes sent
--SKIPIF--
<?php if (!is_executable((string)getenv('TEST_PHP_CGI_EXECUTABLE'))) die('skip php-cgi not available');
--FILE--
<?php
require __DIR__ . '/../../include/servers.inc';
$file = sys_get_temp_dir() . '/qon-range-' . getmypid();
// No carriage returns: qon_cgi turns CRLF into LF in the whole output.
$data = str_replace("\r", "x", random_bytes(1000));
file_put_contents($file, $data);
$cases = [
    [PHP_INT_MIN, PHP_INT_MAX], [-5, 9], [990, 5000], [PHP_INT_MAX - 1, PHP_INT_MAX],
    [2000, 3000], [9, 3], ["x", "7"],
];
foreach ($cases as [$start, $end]) {
    $range = var_export([$start, $end], true);
    $out = qon_cgi(<<<PHP
<?php
class R extends Qon\Http\Response {
    protected function getByteRange(int \$size): array { return $range; }
}
(new R)->sendFile("f.bin", "application/octet-stream", ["file" => "$file", "inline" => 0, "resumable" => 1, "timeout" => 0, "sleep" => 0]);
PHP);
    [$head, $body] = explode("\n\n", $out, 2) + [1 => ''];
    preg_match('/^Status: (\d+)/m', $head, $status);
    preg_match('/^Content-Range: (.*)$/m', $head, $cr);
    preg_match('/^Content-Length: (\d+)$/m', $head, $cl);
    echo str_pad(json_encode([$start, $end]), 44), $status[1] ?? 200, " ", $cr[1] ?? "-", " length ", $cl[1] ?? "-",
        " body ", strlen($body);
    if (isset($cl[1]) && preg_match('{bytes (\d+)-}', $cr[1], $m)) {
        echo $body === substr($data, (int)$m[1], (int)$cl[1]) ? " ok" : " WRONG BYTES";
    }
    echo "\n";
}
// An empty body: whatever range the override names, nothing is sent.
$out = qon_cgi(<<<'PHP'
<?php
class R extends Qon\Http\Response {
    protected function getByteRange(int $size): array { return [3, 8]; }
}
(new R(""))->sendFile("e.txt", "text/plain", ["file" => "", "inline" => 0, "resumable" => 1, "timeout" => 0, "sleep" => 0]);
PHP);
preg_match('/^Content-Range: (.*)$/m', $out, $cr);
echo "empty body: ", $cr[1], ", ", strlen(explode("\n\n", $out, 2)[1]), " bytes\n";
unlink($file);
?>
--EXPECT--
[-9223372036854775808,9223372036854775807]  200 bytes 0-999/1000 length 1000 body 1000 ok
[-5,9]                                      206 bytes 0-9/1000 length 10 body 10 ok
[990,5000]                                  206 bytes 990-999/1000 length 10 body 10 ok
[9223372036854775806,9223372036854775807]   416 bytes */1000 length - body 0
[2000,3000]                                 416 bytes */1000 length - body 0
[9,3]                                       416 bytes */1000 length - body 0
["x","7"]                                   206 bytes 0-7/1000 length 8 body 8 ok
empty body: bytes 0--1/0, 0 bytes
