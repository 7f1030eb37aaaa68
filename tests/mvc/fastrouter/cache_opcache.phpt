--TEST--
Qon\Mvc\FastRouter route cache under opcache: the route data of each version of the file are checked, a bad version is refused every time
--SKIPIF--
<?php
require __DIR__ . "/../../include/child.inc";
[$out] = run_child('echo function_exists("opcache_get_status") && opcache_get_status() ? "on" : "off";', ["zend_extension" => "opcache", "opcache.enable_cli" => 1]);
if ($out !== "on") die("skip opcache is not available: $out");
?>
--FILE--
<?php
require __DIR__ . "/../../include/child.inc";
$dir = sys_get_temp_dir() . "/qon-fastrouter-opcache-" . md5(__DIR__);
require __DIR__ . "/cache_clean.inc";
mkdir($dir);
// Each version gets a later modification time, so that opcache compiles it
// anew however fast the versions follow each other.
$code = '$file = ' . var_export("$dir/routes.php", true) . ';
$version = 0;
$write = function (string $source) use ($file, &$version) {
    file_put_contents("$file.new", $source);
    touch("$file.new", time() + ++$version);
    rename("$file.new", $file);
};
$data = function (string $uri) { $c = new Qon\Mvc\Route\Collector; $c->addRoute("GET", $uri . "/{id}", ["controller" => "c"]); return "<?php return " . var_export($c->getData(), true) . ";"; };
$start = function (string $uri) use ($file) {
    try {
        $r = (new Qon\Mvc\FastRouter)->setOptions(["cache" => true, "cacheFile" => $file]);
        $params = $r->handle("GET", $uri)["params"];
        echo $uri, ": ", json_encode($params), "\n";
    } catch (Qon\Exception $e) {
        echo $uri, ": ", str_replace(dirname($file), "DIR", $e->getMessage()), "\n";
    }
};
$write($data("/first"));
$start("/first/1"); $start("/first/2");
var_dump(opcache_is_script_cached($file));
$write("<?php return [[], [\"GET\" => [[\"regex\" => \"~^(?|/bad/([^/]+))$~\", \"routeMap\" => [2 => \"not a route\"]]]]];");
$start("/bad/1"); $start("/bad/2");
$write($data("/second"));
$start("/second/3"); $start("/first/1");
$write("<?php return 5;");
$start("/second/3");
';
show_child("opcache", $code, ["zend_extension" => "opcache", "opcache.enable_cli" => 1, "opcache.file_update_protection" => 0,
                              "opcache.revalidate_freq" => 0]);
?>
--CLEAN--
<?php
$dir = sys_get_temp_dir() . "/qon-fastrouter-opcache-" . md5(__DIR__);
require __DIR__ . "/cache_clean.inc";
?>
--EXPECT--
== opcache (status 0)
/first/1: {"id":"1"}
/first/2: {"id":"2"}
bool(true)
/bad/1: The route cache 'DIR/routes.php' does not hold route data
/bad/2: The route cache 'DIR/routes.php' does not hold route data
/second/3: {"id":"3"}
/first/1: The requested route could not be found
/second/3: The route cache 'DIR/routes.php' does not hold route data