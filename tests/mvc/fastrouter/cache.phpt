--TEST--
Qon\Mvc\FastRouter route cache: written atomically by var_export, read back by another process, validated; a failed read can be retried
--FILE--
<?php
require __DIR__ . "/../../include/child.inc";
$dir = sys_get_temp_dir() . "/qon-fastrouter-cache-" . md5(__DIR__);
require __DIR__ . "/cache_clean.inc";
mkdir($dir);
$file = "$dir/routes.php";
$files = fn() => implode(" ", array_diff(scandir($dir), [".", ".."]));
$routes = [["GET", "/users/{id:\d+}", ["controller" => "users", "action" => "show"]],
           ["GET", "/it's", "q'); echo 'injected"],
           [["GET", "POST"], "/about[/{section}]", ["controller" => "about"]]];
$options = ["cache" => true, "cacheFile" => $file];

$r = (new Qon\Mvc\FastRouter)->setRoutes($routes)->setOptions($options);
echo json_encode($r->handle("GET", "/users/7")), "\n";
$c = new Qon\Mvc\Route\Collector;
foreach ($routes as [$m, $p, $h]) $c->addRoute($m, $p, $h);
var_dump(file_get_contents($file) === "<?php return " . var_export($c->getData(), true) . ";", $files());

echo "-- another process reads it\n";
// Without the first route the table would miss /users/8: the answer comes
// from the file.
show_child("child", '$r = (new Qon\Mvc\FastRouter)->setRoutes([["GET", "/other", "x"]])->setOptions(["cache" => true, "cacheFile" => ' . var_export($file, true) . ']);
echo json_encode($r->handle("GET", "/users/8")), "\n", json_encode($r->handle("POST", "/about/team")), "\n", json_encode($r->handle("GET", "/it\'s")), "\n";');

echo "-- a cache that holds no route data\n";
$bad = ["5" => "<?php return 5;", "array" => "<?php return [[], 'x'];", "chunk" => "<?php return [[], ['GET' => [['regex' => 1]]]];",
        "nothing" => "<?php echo 'text';"];
foreach ($bad as $label => $source) {
    file_put_contents($file, $source);
    $r = (new Qon\Mvc\FastRouter)->setRoutes($routes)->setOptions($options);
    try { $r->handle("GET", "/users/7"); } catch (Qon\Exception $e) { echo "\n$label: ", str_replace($dir, "DIR", $e->getMessage()), "\n"; }
}
// Once the file is gone, the same router builds (its routes are not met as
// duplicates) and writes the cache anew.
unlink($file);
echo json_encode($r->handle("GET", "/users/7")["params"]), " ", $files(), "\n";
file_put_contents($file, "<?php return [[], [];");
try { (new Qon\Mvc\FastRouter)->setOptions($options)->handle("GET", "/"); } catch (ParseError $e) { echo get_class($e), "\n"; }
$r = (new Qon\Mvc\FastRouter)->setOptions(["cache" => true, "cacheFile" => $dir]);
try { @$r->handle("GET", "/"); } catch (Qon\Exception $e) { echo str_replace($dir, "DIR", $e->getMessage()), "\n"; }

echo "-- a cache that cannot be written\n";
set_error_handler(function ($no, $m) use ($dir) { echo "warning: ", str_replace($dir, "DIR", $m), "\n"; return true; });
$r = (new Qon\Mvc\FastRouter)->setRoutes($routes)->setOptions(["cache" => 1, "cacheFile" => "$dir/none/routes.php"]);
echo json_encode($r->handle("GET", "/users/9")["params"]), "\n";
$r = (new Qon\Mvc\FastRouter)->setRoutes($routes)->setOptions(["cache" => 1, "cacheFile" => ["not", "a", "name"]]);
echo json_encode($r->handle("GET", "/users/9")["params"]), "\n";
$r = (new Qon\Mvc\FastRouter)->setRoutes($routes)->setOptions(["cache" => 1, "cacheFile" => "$dir/a\0b"]);
echo json_encode($r->handle("GET", "/users/9")["params"]), "\n";
echo $files(), "\n";
?>
--CLEAN--
<?php
$dir = sys_get_temp_dir() . "/qon-fastrouter-cache-" . md5(__DIR__);
require __DIR__ . "/cache_clean.inc";
?>
--EXPECT--
{"module":"default","handler":"users","action":"show","params":{"id":"7"}}
bool(true)
string(10) "routes.php"
-- another process reads it
== child (status 0)
{"module":"default","handler":"users","action":"show","params":{"id":"8"}}
{"module":"default","handler":"about","action":"index","params":{"section":"team"}}
{"module":"default","handler":"index","action":"index","params":[]}

-- a cache that holds no route data

5: The route cache 'DIR/routes.php' does not hold route data

array: The route cache 'DIR/routes.php' does not hold route data

chunk: The route cache 'DIR/routes.php' does not hold route data
text
nothing: The route cache 'DIR/routes.php' does not hold route data
{"id":"7"} routes.php
ParseError
Unable to read the route cache 'DIR'
-- a cache that cannot be written
warning: Unable to write the route cache DIR/none/routes.php: No such file or directory
{"id":"9"}
warning: Unable to write the route cache: the option 'cacheFile' must be a file name, array given
{"id":"9"}
warning: Unable to write the route cache: the file name holds a null byte
{"id":"9"}
routes.php
