--TEST--
Engine functions the framework calls by name are found again in a later request of the same process (two requests in one php-cgi process)
--SKIPIF--
<?php if (!getenv("TEST_PHP_CGI_EXECUTABLE")) die("skip php-cgi not available"); ?>
--FILE--
<?php
// Two requests in one php-cgi process: the engine function the loader
// registers with is found again in the second.
$cgi = getenv("TEST_PHP_CGI_EXECUTABLE");
$dir = sys_get_temp_dir() . "/qon_calls_" . getmypid();
@mkdir("$dir/lib", 0777, true);
file_put_contents("$dir/lib/Thing.php", '<?php namespace Lib; class Thing {}');
file_put_contents("$dir/run.php", '<?php
(new Qon\Loader)->addNamespace("Lib", __DIR__ . "/lib")->register();
echo get_class(new Lib\Thing), "\n";');
$cmd = "env -i " . escapeshellarg($cgi) . " -q -n -T 2 -d extension=" . escapeshellarg(getenv("QON_SO")) . " " . escapeshellarg("$dir/run.php") . " </dev/null 2>&1";
$out = preg_replace("/^\\s*Elapsed time.*\\n/m", "", shell_exec($cmd));
$n = 0;
foreach (explode("\n", trim($out)) as $line) echo ++$n, " ", $line, "\n";
unlink("$dir/lib/Thing.php"); unlink("$dir/run.php"); rmdir("$dir/lib"); rmdir($dir);
?>
--EXPECT--
1 Lib\Thing
2 Lib\Thing
