--TEST--
Qon\Mvc\FastRouter with an existing route cache still adds every route to its collector: malformed patterns and duplicates are reported on each build, the collector's data are whole
--FILE--
<?php
$dir = sys_get_temp_dir() . "/qon-fastrouter-cache-collector-" . md5(__DIR__);
require __DIR__ . "/cache_clean.inc";
mkdir($dir);
$options = ["cache" => true, "cacheFile" => "$dir/routes.php"];
$routes = [["GET", "/users/{id:\d+}", "show"], ["GET", "/about", "about"], [["GET", "POST"], "/p[/{x}]", "p"]];
$fresh = new Qon\Mvc\Route\Collector;
foreach ($routes as [$m, $p, $h]) $fresh->addRoute($m, $p, $h);

// The first build writes the file, the others read it.
foreach (["writes", "reads", "reads again"] as $step) {
    $r = (new Qon\Mvc\FastRouter)->setRoutes($routes)->setOptions($options);
    $r->handle("GET", "/about");
    echo $step, ": ", is_file("$dir/routes.php") ? "file" : "no file", ", collector data ",
        $r->getCollector()->getData() === $fresh->getData() ? "whole" : "missing", "\n";
}

// Each of these tables is refused with the file in place, every time.
$bad = [
    "malformed" => [["GET", "/a[/{b}"]],
    "empty optional" => [["GET", "/a[]"]],
    "duplicate static" => [["GET", "/about", "x"], ["GET", "/about", "y"]],
    "duplicate variable" => [["GET", "/u/{id}", "x"], ["GET", "/u/{name}", "y"]],
    "shadowed" => [["GET", "/u/{id}", "x"], ["GET", "/u/me", "y"]],
];
foreach ($bad as $label => $table) {
    for ($i = 0; $i < 2; $i++) {
        try {
            (new Qon\Mvc\FastRouter)->setRoutes($table)->setOptions($options)->handle("GET", "/about");
            echo "$label: accepted\n";
        } catch (Qon\Exception $e) {
            echo "$label: ", $e->getMessage(), "\n";
        }
    }
}
// The file is the one the first build wrote, never replaced.
$r = (new Qon\Mvc\FastRouter)->setRoutes([["GET", "/other", "o"]])->setOptions($options);
echo json_encode($r->handle("GET", "/users/3")["params"]), "\n";
?>
--CLEAN--
<?php
$dir = sys_get_temp_dir() . "/qon-fastrouter-cache-collector-" . md5(__DIR__);
require __DIR__ . "/cache_clean.inc";
?>
--EXPECT--
writes: file, collector data whole
reads: file, collector data whole
reads again: file, collector data whole
malformed: Number of opening '[' and closing ']' does not match
malformed: Number of opening '[' and closing ']' does not match
empty optional: Empty optional part
empty optional: Empty optional part
duplicate static: Cannot register two routes matching '/about' for method 'GET'
duplicate static: Cannot register two routes matching '/about' for method 'GET'
duplicate variable: Cannot register two routes matching '/u/([^/]+)' for method 'GET'
duplicate variable: Cannot register two routes matching '/u/([^/]+)' for method 'GET'
shadowed: Static route '/u/me' is shadowed by previously defined variable route '/u/([^/]+)' for method 'GET'
shadowed: Static route '/u/me' is shadowed by previously defined variable route '/u/([^/]+)' for method 'GET'
{"id":"3"}
