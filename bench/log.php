<?php
// Qon\Log\Driver\File against Monolog's StreamHandler (Debian's php-monolog)
// writing 100,000 lines per round to a file each, with the same message and
// context.  Monolog fills the placeholders through its PSR-3 message
// processor, so both do the same work per line.  Qon opens, appends and
// closes the file for every line (safe with rotation and concurrent
// writers); the StreamHandler keeps its stream open.
require __DIR__ . "/harness.php";
$peer = "/usr/share/php/Monolog/autoload.php";
if (!is_file($peer)) { echo "skip: php-monolog is not installed\n"; exit(0); }
require $peer;

$dir = sys_get_temp_dir() . "/qon-bench-log-" . getmypid();
mkdir($dir);
$qon = new Qon\Log\Driver\File("$dir/qon.log");
$monolog = new Monolog\Logger("app");
$monolog->pushHandler(new Monolog\Handler\StreamHandler("$dir/monolog.log"));
$monolog->pushProcessor(new Monolog\Processor\PsrLogMessageProcessor());
$i = 0;
qon_bench("log: 100,000 lines, per line (php: Monolog)", function () use ($qon, &$i) {
    $qon->info("request {id} served in {ms} ms", ["id" => ++$i, "ms" => 12]);
}, function () use ($monolog, &$i) {
    $monolog->info("request {id} served in {ms} ms", ["id" => ++$i, "ms" => 12]);
}, 100000, 5);
foreach (glob("$dir/*") as $f) unlink($f);
rmdir($dir);
