--TEST--
Qon\Di: outside the command line the table names the web dispatcher and router
--SKIPIF--
<?php if (!getenv("TEST_PHP_CGI_EXECUTABLE")) die("skip php-cgi not available"); ?>
--FILE--
<?php
$script = tempnam(sys_get_temp_dir(), "qon") . ".php";
file_put_contents($script, '<?php
$di = new Qon\Di();
$d = $di->getDefaults();
echo PHP_SAPI, " ", $d["dispatcher"], " ", $d["router"], " ", get_class($di->get("router")), "\n";
');
$cgi = getenv("TEST_PHP_CGI_EXECUTABLE");
echo shell_exec("env -i " . escapeshellarg($cgi) . " -q -n -d extension=" . escapeshellarg(getenv("QON_SO")) . " " . escapeshellarg($script) . " </dev/null 2>/dev/null");
unlink($script);
?>
--EXPECT--
cgi-fcgi Qon\Mvc\Dispatcher Qon\Mvc\Router Qon\Mvc\Router
