--TEST--
Qon\Log\Driver\File::__construct: creates a missing file, keeps an existing one, refuses paths it cannot append to
--FILE--
<?php
$dir = sys_get_temp_dir() . "/qon-logc-" . getmypid();
mkdir($dir);
chmod($dir, 0777);
class Where extends Qon\Log\Driver\File { public function path() { return $this->file; } }
$try = function (string $path) use ($dir) {
    try {
        $l = new Where($path);
        echo "accepted, size ", filesize($path), ", file ", str_replace($dir, "DIR", $l->path()), "\n";
    } catch (Throwable $e) {
        echo get_class($e), " (", $e->getCode(), "): ", str_replace($dir, "DIR", $e->getMessage()), "\n";
    }
};

echo "-- a missing file is created empty; an existing one is left as it is\n";
$try("$dir/new.log");
file_put_contents("$dir/old.log", "kept\n");
$try("$dir/old.log");
echo file_get_contents("$dir/old.log");

echo "-- paths that cannot take lines\n";
posix_mkfifo("$dir/fifo", 0600);
$paths = ["$dir/none/x.log", "", $dir, "$dir/fifo"];
foreach ($paths as $path) {
    echo json_encode(str_replace($dir, "DIR", $path)), ": ";
    $try($path);
}
try { new Qon\Log\Driver\File("$dir/a\0b"); } catch (ValueError $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
try { new Qon\Log\Driver\File(); } catch (ArgumentCountError $e) { echo $e->getMessage(), "\n"; }

echo "-- the messages go through the translation of Qon\\Exception\n";
$di = new Qon\Di;
$di->set("i18n", new class { public function translate($m, $args = null) { return "translated: $m"; } });
$try("$dir/none/y.log");

foreach (glob("$dir/*") as $f) unlink($f);
rmdir($dir);
?>
--EXPECTF--
-- a missing file is created empty; an existing one is left as it is
accepted, size 0, file DIR/new.log
accepted, size 5, file DIR/old.log
kept
-- paths that cannot take lines
"DIR\/none\/x.log": 
Warning: touch(): Unable to create file %s/none/x.log because No such file or directory in %s on line %d
Qon\Exception (0): Log file DIR/none/x.log cannot be created
"": Qon\Exception (0): Log file  cannot be created
"DIR": Qon\Exception (0): Log file DIR is not writeable
"DIR\/fifo": Qon\Exception (0): Log file DIR/fifo is not writeable
ValueError: touch(): Argument #1 ($filename) must not contain any null bytes
Qon\Log\Driver\File::__construct() expects exactly 1 argument, 0 given
-- the messages go through the translation of Qon\Exception

Warning: touch(): Unable to create file %s/none/y.log because No such file or directory in %s on line %d
Qon\Exception (0): translated: Log file DIR/none/y.log cannot be created
