--TEST--
The fast router's parts against FastRoute 1.3: the same route data, the same dispatch results, cache files read by either
--SKIPIF--
<?php if (!is_file("/usr/share/php/FastRoute/autoload.php")) echo "skip php-nikic-fast-route is missing"; ?>
--INI--
; valgrind cannot follow the code that PCRE compiles just in time
pcre.jit=0
--FILE--
<?php
require "/usr/share/php/FastRoute/autoload.php";
$dir = sys_get_temp_dir() . "/qon-fastrouter-reference-" . md5(__DIR__);
require __DIR__ . "/cache_clean.inc";
mkdir($dir);
$routes = [
    ["GET", "/", "home"],
    ["GET", "/users", "users"],
    ["GET", "/users/{id:\d+}", "user"],
    ["GET", "/users/{id:\d+}/{name}", "user named"],
    [["GET", "POST"], "/posts[/{year:\d{4}}[/{month:\d{2}}[/{slug:[a-z0-9-]+}]]]", "posts"],
    ["POST", "/users", "create"],
    ["PUT", "/users/{id:\d+}", "update"],
    ["DELETE", "/users/{id:\d+}", "delete"],
    ["*", "/health", "health"],
    ["*", "/any/{rest:.*}", "any"],
    ["HEAD", "/ping", "ping"],
    ["GET", "/files/{path:.+}.{ext:[a-z]+}", "file"],
    ["GET", "/a.b/{x}", "dot"],
    ["GET", "/q~/{x}", "tilde"],
    ["GET", "/{lang:en|fr}/about", "about"],
    ["PATCH", "/users/{id}/flags[/{flag}]", "flags"],
];
for ($i = 0; $i < 40; $i++) $routes[] = ["GET", "/r$i/{a}/{b:\d+}", "r$i"];
$uris = ["/", "/users", "/users/", "/users/12", "/users/12/bob", "/users/x", "/posts", "/posts/2024", "/posts/2024/05",
         "/posts/2024/05/hello-world", "/posts/24", "/health", "/any/", "/any/a/b", "/ping", "/files/a/b.txt", "/files/.txt",
         "/a.b/1", "/axb/1", "/q~/1", "/en/about", "/de/about", "/users/5/flags", "/users/5/flags/on", "/r0/x/1",
         "/r39/x/1", "/r39/x/y", "/r40/x/1", "/users/12\n", ""];
$methods = ["GET", "POST", "PUT", "DELETE", "HEAD", "PATCH", "OPTIONS", "get"];

$ours = new Qon\Mvc\Route\Collector;
$theirs = new FastRoute\RouteCollector(new FastRoute\RouteParser\Std, new FastRoute\DataGenerator\GroupCountBased);
foreach ($routes as [$m, $p, $h]) {
    $ours->addRoute($m, $p, $h);
    $theirs->addRoute($m, $p, $h);
}
var_dump($ours->getData() === $theirs->getData());
$a = new Qon\Mvc\Route\Dispatcher\GroupCount($ours->getData());
$b = new FastRoute\Dispatcher\GroupCountBased($theirs->getData());
$cases = $differences = 0;
foreach ($methods as $method) {
    foreach ($uris as $uri) {
        $cases++;
        $x = $a->dispatch($method, $uri);
        $y = $b->dispatch($method, $uri);
        if ($x !== $y) { $differences++; echo "$method $uri: ", json_encode($x), " / ", json_encode($y), "\n"; }
    }
}
echo "$cases cases, $differences differences\n";
var_dump(FastRoute\Dispatcher::NOT_FOUND === Qon\Mvc\FastRouter::NOT_FOUND, FastRoute\Dispatcher::FOUND === Qon\Mvc\FastRouter::FOUND,
         FastRoute\Dispatcher::METHOD_NOT_ALLOWED === Qon\Mvc\FastRouter::METHOD_NOT_ALLOWED);

echo "-- the same errors\n";
$bad = [["GET", "/users"], ["GET", "/users/{id:\d+}"], ["GET", "/users/{n:\d+}"], ["GET", "/users/123"], ["GET", "/x/{a}/{a}"],
        ["GET", "/x/{a:(\d+)}"], ["GET", "/x/{a:(?<n>\d+)}"], ["GET", "/x/{a:(?:\d+)}z"], ["GET", "/x[/y]/z"]];
foreach ($bad as [$m, $p]) {
    $outcome = function ($c) use ($m, $p) { try { $c->addRoute($m, $p, "h"); return "added"; } catch (Exception $e) { return $e->getMessage(); } };
    $x = $outcome($ours);
    $y = $outcome($theirs);
    // The texts differ only in their quotes: FastRoute quotes the values with '"'.
    echo "$p: $x", $x === $y ? "" : (str_replace("'", '"', $x) === $y ? " (quoted with \")" : " / FastRoute: $y"), "\n";
}

echo "-- cache files\n";
// FastRoute writes its cache as qon does: "<?php return " and var_export.
$theirFile = "$dir/theirs.php";
$dispatcher = FastRoute\cachedDispatcher(function ($r) use ($routes) { foreach ($routes as [$m, $p, $h]) $r->addRoute($m, $p, $h); },
                                         ["cacheFile" => $theirFile]);
$router = (new Qon\Mvc\FastRouter)->setRoutes([["GET", "/unrelated", "x"]])->setOptions(["cache" => true, "cacheFile" => $theirFile]);
echo json_encode($router->handle("POST", "/posts/2024/05")), "\n";
$ourFile = "$dir/ours.php";
(new Qon\Mvc\FastRouter)->setRoutes($routes)->setOptions(["cache" => true, "cacheFile" => $ourFile])->fastRoute();
var_dump(file_get_contents($ourFile) === file_get_contents($theirFile));
$dispatcher = FastRoute\cachedDispatcher(function ($r) { $r->addRoute("GET", "/unrelated", "x"); }, ["cacheFile" => $ourFile]);
echo json_encode($dispatcher->dispatch("GET", "/users/12/bob")), "\n";

echo "-- text other than ASCII\n";
$ours = new Qon\Mvc\Route\Collector;
$theirs = new FastRoute\RouteCollector(new FastRoute\RouteParser\Std, new FastRoute\DataGenerator\GroupCountBased);
foreach ([["GET", "/café", "static"], ["GET", "/café/{id}", "variable"]] as [$m, $p, $h]) {
    $ours->addRoute($m, $p, $h);
    $theirs->addRoute($m, $p, $h);
}
$a = new Qon\Mvc\Route\Dispatcher\GroupCount($ours->getData());
$b = new FastRoute\Dispatcher\GroupCountBased($theirs->getData());
foreach (["/café", "/café/7"] as $uri) echo "$uri: ", json_encode($a->dispatch("GET", $uri)), " / FastRoute: ", json_encode($b->dispatch("GET", $uri)), "\n";
?>
--CLEAN--
<?php
$dir = sys_get_temp_dir() . "/qon-fastrouter-reference-" . md5(__DIR__);
require __DIR__ . "/cache_clean.inc";
?>
--EXPECT--
bool(true)
240 cases, 0 differences
bool(true)
bool(true)
bool(true)
-- the same errors
/users: Cannot register two routes matching '/users' for method 'GET' (quoted with ")
/users/{id:\d+}: Cannot register two routes matching '/users/(\d+)' for method 'GET' (quoted with ")
/users/{n:\d+}: Cannot register two routes matching '/users/(\d+)' for method 'GET' (quoted with ")
/users/123: Static route '/users/123' is shadowed by previously defined variable route '/users/(\d+)' for method 'GET' (quoted with ")
/x/{a}/{a}: Cannot use the same placeholder 'a' twice (quoted with ")
/x/{a:(\d+)}: Regex "(\d+)" for parameter "a" contains a capturing group
/x/{a:(?<n>\d+)}: Regex "(?<n>\d+)" for parameter "a" contains a capturing group
/x/{a:(?:\d+)}z: added
/x[/y]/z: Optional segments can only occur at the end of a route
-- cache files
{"module":"default","handler":"index","action":"index","params":{"year":"2024","month":"05"}}
bool(true)
[1,"user named",{"id":"12","name":"bob"}]
-- text other than ASCII
/café: [1,"static",[]] / FastRoute: [1,"static",[]]
/café/7: [1,"variable",{"id":"7"}] / FastRoute: [1,"variable",{"id":"7"}]
