--TEST--
Qon\Log\Driver\File: 16 processes appending 10,000 lines each to one file lose no line and split none
--FILE--
<?php
$dir = sys_get_temp_dir() . "/qon-logp-" . getmypid();
mkdir($dir);
$path = "$dir/shared.log";
$child = "$dir/child.php";
// Line lengths vary from a few bytes to beyond a pipe buffer, so a split
// write would show as a broken line.
file_put_contents($child, '<?php
$log = new Qon\Log\Driver\File($argv[1]);
$id = $argv[2];
for ($i = 0; $i < 10000; $i++) {
    $pad = str_repeat(chr(97 + $i % 26), $i % 97 === 0 ? 9000 + $i % 300 : $i % 50);
    $log->info("p{id} n{n} {pad} end", ["id" => $id, "n" => $i, "pad" => $pad]);
}');
$env = getenv();
unset($env["USE_ZEND_ALLOC"]);
$procs = [];
for ($p = 0; $p < 16; $p++) {
    $procs[] = proc_open([PHP_BINARY, "-n", "-d", "extension=" . getenv("QON_SO"), $child, $path, $p], [], $pipes, null, $env);
}
foreach ($procs as $proc) proc_close($proc);

$next = array_fill(0, 16, 0);
$bad = 0;
$count = 0;
$h = fopen($path, "r");
while (($line = fgets($h)) !== false) {
    $count++;
    if (!preg_match('/^\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\] INFO: p(\d+) n(\d+) ([a-z]*) end\n$/', $line, $m)) { $bad++; continue; }
    [, $p, $n, $pad] = $m;
    $expected = str_repeat(chr(97 + $n % 26), $n % 97 === 0 ? 9000 + $n % 300 : $n % 50);
    if ($pad !== $expected || $next[$p] !== (int)$n) { $bad++; continue; }
    $next[$p]++;
}
fclose($h);
echo "lines $count, broken or out of order $bad, complete processes ", count(array_filter($next, fn($n) => $n === 10000)), "\n";
unlink($path);
unlink($child);
rmdir($dir);
?>
--EXPECT--
lines 160000, broken or out of order 0, complete processes 16
