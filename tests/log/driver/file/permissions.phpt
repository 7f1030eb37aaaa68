--TEST--
Qon\Log\Driver\File::__construct: a read-only file and a closed directory, seen by an unprivileged process
--SKIPIF--
<?php
if (getenv("USE_ZEND_ALLOC") === "0") echo "skip valgrind would follow the unprivileged child, which cannot write valgrind's log";
if (function_exists("posix_getuid") && posix_getuid() === 0 && !trim((string)shell_exec("command -v setpriv"))) echo "skip setpriv is needed to drop root";
?>
--FILE--
<?php
$dir = sys_get_temp_dir() . "/qon-logperm-" . getmypid();
mkdir($dir);
chmod($dir, 0777);
file_put_contents("$dir/readonly.log", "");
chmod("$dir/readonly.log", 0444);
mkdir("$dir/closed");
chmod("$dir/closed", 0555);
$code = '<?php
foreach ([$argv[1] . "/readonly.log", $argv[1] . "/closed/x.log"] as $p) {
    try { new Qon\Log\Driver\File($p); echo "accepted\n"; }
    catch (Qon\Exception $e) { echo str_replace($argv[1], "DIR", $e->getMessage()), "\n"; }
}';
file_put_contents("$dir/child.php", $code);
$cmd = [PHP_BINARY, "-n", "-d", "extension=" . getenv("QON_SO"), "-d", "display_errors=0", "$dir/child.php", $dir];
if (function_exists("posix_getuid") && posix_getuid() === 0) array_unshift($cmd, "setpriv", "--reuid=65534", "--regid=65534", "--clear-groups");
$env = getenv();
unset($env["USE_ZEND_ALLOC"]);
$p = proc_open($cmd, [1 => ["pipe", "w"], 2 => ["pipe", "w"]], $pipes, null, $env);
echo stream_get_contents($pipes[1]), stream_get_contents($pipes[2]);
proc_close($p);

chmod("$dir/closed", 0755);
rmdir("$dir/closed");
foreach (glob("$dir/*") as $f) unlink($f);
rmdir($dir);
?>
--EXPECT--
Log file DIR/readonly.log is not writeable
Log file DIR/closed/x.log cannot be created
