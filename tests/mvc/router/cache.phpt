--TEST--
Qon\Mvc\Router::cache: the table written atomically as exported PHP; a cache that cannot be written gives the warning and false, leaves no partial file, and the routes keep working
--FILE--
<?php
$dir = sys_get_temp_dir() . "/qon-router-cache-test";
require __DIR__ . "/cache_clean.inc";
mkdir($dir);
$files = fn() => array_values(array_diff(scandir($dir), [".", ".."]));
$try = function ($label, callable $f) {
    try { $v = var_export($f(), true); echo $label, ": ", $v, "\n"; } catch (Throwable $e) { echo $label, ": ", get_class($e), ": ", $e->getMessage(), "\n"; }
};

$r = new Qon\Mvc\Router;
$r->addRoute("quote", "/it's/{x}", ["x" => "'\\\\'"], "GET")->setDefaults(["controller" => "q'); echo 'injected"]);
$r->setRoutes();
$try("no name", fn() => [$r->cache(), $r->cache(null), $r->cache(""), $files()]);

$file = "$dir/routes.php";
file_put_contents($file, str_repeat("old ", 5000));
$try("write", fn() => $r->cache($file));
$text = file_get_contents($file);
var_dump($text === "<?php return " . var_export($r->getRoutes(), true) . ";", $files());
var_dump(decoct(fileperms($file) & 0777) === decoct(0666 & ~umask()));
$lint = shell_exec(escapeshellarg(PHP_BINARY) . " -n -l " . escapeshellarg($file) . " 2>&1");
var_dump(str_starts_with($lint, "No syntax errors"));
var_dump($r->getRoutes() == $r->getRoutes() && count($r->getRoutes()) === 2);

echo "-- failures\n";
$try("missing folder", fn() => $r->cache("$dir/none/routes.php"));
$try("a file as folder", fn() => $r->cache("$file/routes.php"));
mkdir("$dir/taken");
touch("$dir/taken/keep");
$try("target is a folder", fn() => $r->cache("$dir/taken"));
var_dump($files(), file_exists("$dir/taken/keep"));
// A pipe (or a device such as /dev/null) in the cache's place stays what it is.
posix_mkfifo("$dir/pipe", 0600);
$try("target is a pipe", fn() => $r->cache("$dir/pipe"));
var_dump(filetype("$dir/pipe"));
unlink("$dir/pipe");
$try("NUL byte", fn() => $r->cache("$dir/a\0b"));
$try("relative name", fn() => (chdir($dir) && $r->cache("rel.php")) ? filesize("$dir/rel.php") > 0 : false);
// The routes in memory still serve requests after a failed write.
$try("handle after failures", fn() => $r->handle("GET", "/it's/'\\'"));
// An error handler that makes exceptions of warnings sees this one too.
set_error_handler(function ($no, $msg) { throw new ErrorException($msg, 0, $no); });
$try("warning as exception", fn() => $r->cache("$dir/none/routes.php"));
restore_error_handler();

ini_set("open_basedir", "$dir/taken");
$try("outside open_basedir", fn() => $r->cache("$dir/routes.php"));
ini_restore("open_basedir");
?>
--CLEAN--
<?php
$dir = sys_get_temp_dir() . "/qon-router-cache-test";
require __DIR__ . "/cache_clean.inc";
?>
--EXPECTF--
no name: array (
  0 => false,
  1 => false,
  2 => false,
  3 => 
  array (
  ),
)
write: true
bool(true)
array(1) {
  [0]=>
  string(10) "routes.php"
}
bool(true)
bool(true)
bool(true)
-- failures

Warning: Unable to write the route cache %s/none/routes.php: No such file or directory in %s on line %d
missing folder: false

Warning: Unable to write the route cache %s/routes.php/routes.php: Not a directory in %s on line %d
a file as folder: false

Warning: Unable to write the route cache %s/taken: Is a directory in %s on line %d
target is a folder: false
array(2) {
  [0]=>
  string(10) "routes.php"
  [1]=>
  string(5) "taken"
}
bool(true)

Warning: Unable to write the route cache %s/pipe: not a regular file in %s on line %d
target is a pipe: false
string(4) "fifo"
NUL byte: ValueError: Qon\Mvc\Router::cache(): Argument #1 ($file) must not contain any null bytes
relative name: true
handle after failures: array (
  'module' => 'default',
  'handler' => 'q\'); echo \'injected',
  'action' => 'index',
  'params' => 
  array (
    'x' => '\'\\\'',
  ),
)
warning as exception: ErrorException: Unable to write the route cache %s/none/routes.php: No such file or directory

Warning: Unable to write the route cache %s/routes.php: not within the allowed path(s) of open_basedir in %s on line %d
outside open_basedir: false
