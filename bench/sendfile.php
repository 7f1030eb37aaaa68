<?php
// Qon\Http\Response::sendFile on a file of several hundred MB: the file is
// streamed in chunks, so the peak memory of the sending process stays far
// below the file's size.  Compared with PHP's fpassthru and with reading the
// whole file into memory.  Each download runs in a child process whose
// output goes to /dev/null.
require __DIR__ . "/harness.php";
$size = 400 * 1024 * 1024;
$file = sys_get_temp_dir() . "/qon-bench-sendfile-" . getmypid() . ".bin";
$block = random_bytes(1024 * 1024);
$h = fopen($file, "wb");
for ($written = 0; $written < $size; $written += strlen($block)) fwrite($h, $block);
fclose($h);

$senders = [
    "qon sendFile, whole file" => '(new Qon\Http\Response)->sendFile("f.bin", "application/octet-stream",
        ["file" => $file, "inline" => 0, "resumable" => 0, "timeout" => 0, "sleep" => 0]);',
    "qon sendFile, bytes=100000000-" => '$_SERVER["HTTP_RANGE"] = "bytes=100000000-";
        (new Qon\Http\Response)->sendFile("f.bin", "application/octet-stream",
        ["file" => $file, "inline" => 0, "resumable" => 1, "timeout" => 0, "sleep" => 0]);',
    "php fpassthru" => '$h = fopen($file, "rb"); fpassthru($h); fclose($h);',
    "php file_get_contents + echo" => 'echo file_get_contents($file);',
];
$failed = false;
foreach ($senders as $label => $code) {
    $script = sys_get_temp_dir() . "/qon-bench-sendfile-" . getmypid() . ".php";
    file_put_contents($script, '<?php
$file = ' . var_export($file, true) . ';
$t0 = hrtime(true);
register_shutdown_function(function () use ($t0) {
    fwrite(STDERR, json_encode([memory_get_peak_usage(true), (hrtime(true) - $t0) / 1e9]));
});
' . $code);
    $cmd = array_merge(qon_bench_php(), ["-d", "memory_limit=-1", $script]);
    $p = proc_open($cmd, [["file", "/dev/null", "r"], ["file", "/dev/null", "w"], ["pipe", "w"]], $pipes);
    $report = stream_get_contents($pipes[2]);
    fclose($pipes[2]);
    proc_close($p);
    unlink($script);
    [$peak, $seconds] = json_decode($report, true) ?? [0, 0];
    $sent = str_contains($label, "bytes=") ? $size - 100000000 : $size;
    printf("%-34s peak memory %8.1f MB   %6.2f s   %7.0f MB/s\n", $label, $peak / 1048576, $seconds, $sent / 1048576 / max($seconds, 1e-9));
    if (str_starts_with($label, "qon") && ($peak === 0 || $peak > 16 * 1048576)) $failed = true;
}
unlink($file);
if ($failed) {
    echo "FAIL: sendFile held more than 16 MB while sending a ", $size / 1048576, " MB file\n";
    exit(1);
}
