--TEST--
Qon\Dump: values nested deeper than the C stack allows end in a marker instead of a crash
--SKIPIF--
<?php
if (getenv("USE_ZEND_ALLOC") === "0") echo "skip the child would run under valgrind, too slowly and on valgrind's own stack";
?>
--FILE--
<?php
$script = tempnam(sys_get_temp_dir(), "qon") . ".php";
file_put_contents($script, '<?php
class Wrapped extends Qon\Dump {
    protected function output($v, $n = null, $t = 1): string { return parent::output($v, $n, $t); }
}
$a = [];
for ($i = 0; $i < 100000; $i++) $a = [$a];
foreach ([new Qon\Dump(false, true), new Wrapped(false, true)] as $d) {
    $text = $d->one($a);
    echo substr_count($text, "[nesting too deep]"), " ", substr_count($text, "array (1)") > 100 ? "deep" : "shallow", "\n";
}');
$cmd = "ulimit -s 2048 && exec " . escapeshellarg(PHP_BINARY) . " -n -d memory_limit=-1 -d extension=" . escapeshellarg(getenv("QON_SO")) . " " . escapeshellarg($script) . " 2>&1";
$env = getenv();
unset($env["USE_ZEND_ALLOC"]);
$p = proc_open(["/bin/sh", "-c", $cmd], [1 => ["pipe", "w"]], $pipes, null, $env);
echo stream_get_contents($pipes[1]);
echo "status ", proc_close($p), "\n";
unlink($script);
?>
--EXPECT--
1 deep
1 deep
status 0
