--TEST--
Module: every request starts with fresh opcodes and the configured qon.cli_colors (two requests in one php-cgi process); a copy changed in place leaves the shared table as it was
--SKIPIF--
<?php if (!getenv("TEST_PHP_CGI_EXECUTABLE")) die("skip php-cgi not available"); ?>
--FILE--
<?php
$script = tempnam(sys_get_temp_dir(), "qon") . ".php";
file_put_contents($script, '<?php
$ws = new ReflectionClass("Qon\Cli\Websocket\Websocket");
$op = $ws->getProperty("opcodes");
$op->setAccessible(true);
echo json_encode($op->getValue()), " ", ini_get("qon.cli_colors"), "\n";
$copy = $op->getValue();
$copy["text"] = 99;
echo $op->getValue()["text"], "\n";
$op->setValue(["changed" => 1]);
ini_set("qon.cli_colors", "0");
echo ini_get("qon.cli_colors"), "\n";
');
$cgi = getenv("TEST_PHP_CGI_EXECUTABLE");
$cmd = "env -i " . escapeshellarg($cgi) . " -q -n -T 2 -d extension=" . escapeshellarg(getenv("QON_SO")) . " " . escapeshellarg($script) . " </dev/null 2>/dev/null";
echo preg_replace("/^\\s*Elapsed time.*\\n/m", "", shell_exec($cmd));
$cmd = "env -i " . escapeshellarg($cgi) . " -q -n -d qon.cli_colors=0 -d extension=" . escapeshellarg(getenv("QON_SO")) . " " . escapeshellarg($script) . " </dev/null 2>/dev/null";
echo preg_replace("/^\\s*Elapsed time.*\\n/m", "", shell_exec($cmd));
unlink($script);
?>
--EXPECT--
{"continuation":0,"text":1,"binary":2,"close":8,"ping":9,"pong":10} 1
1
0
{"continuation":0,"text":1,"binary":2,"close":8,"ping":9,"pong":10} 1
1
0
{"continuation":0,"text":1,"binary":2,"close":8,"ping":9,"pong":10} 0
1
0
