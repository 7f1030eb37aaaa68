--TEST--
Qon\Http\Response::sendFile: unreadable files, option keys, pauses and time limit, output buffers, deletion, the end of the script
--FILE--
<?php
require __DIR__ . '/../../include/servers.inc';
$dir = sys_get_temp_dir() . '/qon-resp-files-' . getmypid();
@mkdir($dir);
file_put_contents("$dir/small.txt", "0123456789");
file_put_contents("$dir/two-blocks.bin", str_repeat("x", 20000));

// Every script reports, when it has ended, the errors it met, the status,
// the output-buffer level and the time limit.
$prelude = <<<'PHP'
<?php
$t0 = microtime(true);
set_error_handler(function ($no, $msg) { $GLOBALS['errors'][] = $msg; return true; });
register_shutdown_function(function () use ($t0) {
    foreach ($GLOBALS['errors'] ?? [] as $msg) echo "\n[error: $msg]";
    echo "\n[ended: status ", var_export(http_response_code(), true), ", ob level ", ob_get_level(),
         ", time limit ", ini_get('max_execution_time'), "]\n";
    if (isset($GLOBALS['timed'])) echo microtime(true) - $t0 >= $GLOBALS['timed'] ? "paused\n" : "did not pause\n";
});
$all = ["inline" => 0, "resumable" => 0, "timeout" => 0, "sleep" => 0];
new Qon\Di;
$r = new Qon\Http\Response();

PHP;
$cases = [
'missing file' => <<<'PHP'
try {
    $r->sendFile("report.pdf", "application/pdf", ["file" => DIR . "/none.pdf"] + $all);
} catch (Qon\Exception $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
try {
    $r->sendFile("folder", "text/plain", ["file" => DIR] + $all);
} catch (Qon\Exception $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
var_dump($r->getHeaders());
PHP,
'missing option keys give notices' => <<<'PHP'
$r->sendFile("s.txt", "text/plain", ["file" => DIR . "/small.txt"]);
echo "not reached\n";
PHP,
'no options: the body is sent' => <<<'PHP'
$r->setBody(12345)->sendFile("s.txt", "text/plain");
PHP,
'an error handler stops at the first missing key' => <<<'PHP'
set_error_handler(function ($no, $msg) { throw new ErrorException($msg); });
try { $r->sendFile("s.txt", "text/plain", []); } catch (ErrorException $e) { echo $e->getMessage(), "\n"; }
var_dump(array_keys($r->getHeaders()));
PHP,
'a range without "-" is ignored: the whole file' => <<<'PHP'
$_SERVER['HTTP_RANGE'] = "bytes=6";
$r->sendFile("s.txt", "text/plain", ["file" => DIR . "/small.txt", "resumable" => 1] + $all);
PHP,
'output buffers are flushed and closed first' => <<<'PHP'
ob_start(); echo "[buffered] ";
ob_start(fn($s) => strtoupper($s)); echo "[upper] ";
$r->sendFile("s.txt", "text/plain", ["file" => DIR . "/small.txt"] + $all);
PHP,
'a buffer that cannot be removed does not stop the download' => <<<'PHP'
ob_start(null, 0, PHP_OUTPUT_HANDLER_STDFLAGS & ~PHP_OUTPUT_HANDLER_REMOVABLE);
$r->sendFile("s.txt", "text/plain", ["file" => DIR . "/small.txt"] + $all);
PHP,
'an output handler closing the file ends the download' => <<<'PHP'
ob_start(function ($buf) {
    foreach (get_resources('stream') as $res) {
        if ((stream_get_meta_data($res)['uri'] ?? '') === DIR . "/two-blocks.bin") fclose($res);
    }
    return $buf;
}, 1, PHP_OUTPUT_HANDLER_STDFLAGS & ~PHP_OUTPUT_HANDLER_REMOVABLE);
$r->sendFile("t.bin", "text/plain", ["file" => DIR . "/two-blocks.bin"] + $all);
PHP,
'timeout 30 and a pause of 400 ms after each of two chunks' => <<<'PHP'
$GLOBALS['timed'] = 0.8;
$r->sendFile("t.bin", "text/plain", ["file" => DIR . "/two-blocks.bin", "timeout" => "30", "sleep" => "400"] + $all);
PHP,
'a negative pause is none' => <<<'PHP'
$GLOBALS['timed'] = 3;
$r->sendFile("t.bin", "text/plain", ["file" => DIR . "/two-blocks.bin", "sleep" => -5000, "timeout" => "abc"] + $all);
PHP,
'delete after sending' => <<<'PHP'
copy(DIR . "/small.txt", DIR . "/copy.txt");
register_shutdown_function(fn() => var_dump(file_exists(DIR . "/copy.txt")));
$r->sendFile("c.txt", "text/plain", ["file" => DIR . "/copy.txt", "delete" => "yes"] + $all);
PHP,
'no delete when the range is refused' => <<<'PHP'
copy(DIR . "/small.txt", DIR . "/copy.txt");
register_shutdown_function(function () { var_dump(file_exists(DIR . "/copy.txt")); unlink(DIR . "/copy.txt"); });
$_SERVER['HTTP_RANGE'] = "bytes=10-";
$r->sendFile("c.txt", "text/plain", ["file" => DIR . "/copy.txt", "delete" => true, "resumable" => 1] + $all);
PHP,
'a failed delete is dropped, also as an exception' => <<<'PHP'
copy(DIR . "/small.txt", DIR . "/copy.txt");
set_error_handler(function ($no, $msg) { throw new ErrorException($msg); });
$r = new class extends Qon\Http\Response {
    public function getByteRange(int $size): array { unlink(DIR . "/copy.txt"); return [0, $size - 1]; }
};
$r->sendFile("c.txt", "text/plain", ["file" => DIR . "/copy.txt", "delete" => true, "resumable" => 1] + $all);
PHP,
];
foreach ($cases as $name => $code) {
    echo "== $name\n";
    $out = qon_php($prelude . str_replace('DIR', var_export($dir, true), $code), [], $status);
    echo preg_replace_callback('/x{100,}/', fn($m) => '[' . strlen($m[0]) . ' bytes]', $out);
    echo "[exit status $status]\n";
}
array_map('unlink', glob("$dir/*"));
rmdir($dir);
?>
--EXPECT--
== missing file
Qon\Exception: Could not read file to send: report.pdf
Qon\Exception: Could not read file to send: folder
array(1) {
  ["Content-Type"]=>
  string(9) "text/html"
}

[ended: status false, ob level 0, time limit 0]
[exit status 0]
== missing option keys give notices
0123456789
[error: Undefined index: inline]
[error: Undefined index: resumable]
[error: Undefined index: timeout]
[error: Undefined index: sleep]
[ended: status false, ob level 0, time limit 0]
[exit status 0]
== no options: the body is sent
12345
[error: Undefined index: file]
[error: Undefined index: inline]
[error: Undefined index: resumable]
[error: Undefined index: timeout]
[error: Undefined index: sleep]
[ended: status false, ob level 0, time limit 0]
[exit status 0]
== an error handler stops at the first missing key
Undefined index: file
array(1) {
  [0]=>
  string(12) "Content-Type"
}

[ended: status false, ob level 0, time limit 0]
[exit status 0]
== a range without "-" is ignored: the whole file
0123456789
[ended: status false, ob level 0, time limit 0]
[exit status 0]
== output buffers are flushed and closed first
[buffered] [UPPER] 0123456789
[ended: status false, ob level 0, time limit 0]
[exit status 0]
== a buffer that cannot be removed does not stop the download
0123456789
[error: ob_end_flush(): Failed to send buffer of default output handler (0)]
[ended: status false, ob level 1, time limit 0]
[exit status 0]
== an output handler closing the file ends the download
[16384 bytes]
[error: ob_end_flush(): Failed to send buffer of Closure::__invoke (0)]
[ended: status false, ob level 1, time limit 0]
[exit status 0]
== timeout 30 and a pause of 400 ms after each of two chunks
[20000 bytes]
[ended: status false, ob level 0, time limit 30]
paused
[exit status 0]
== a negative pause is none
[20000 bytes]
[ended: status false, ob level 0, time limit 0]
did not pause
[exit status 0]
== delete after sending
0123456789
[ended: status false, ob level 0, time limit 0]
bool(false)
[exit status 0]
== no delete when the range is refused

[ended: status 416, ob level 0, time limit 0]
bool(true)
[exit status 0]
== a failed delete is dropped, also as an exception
0123456789
[ended: status false, ob level 0, time limit 0]
[exit status 0]
