<?php
// The fast router's parts against FastRoute 1.3 (Debian's php-nikic-fast-route)
// on 10, 100 and 1,000 variable routes: building the route data, dispatching
// the first route, the last route and a miss, and a cached start-up (a new
// router reading its cache file, then the first dispatch).  The last rows set
// Qon\Mvc\FastRouter::handle beside the pattern router's handle on the same
// table ("php" is the pattern router there).
require __DIR__ . "/harness.php";
$peer = "/usr/share/php/FastRoute/autoload.php";
if (!is_file($peer)) {
    echo "FastRoute 1.3 is missing (apt-get install php-nikic-fast-route)\n";
    exit(0);
}
require $peer;
// The cache files are written here and read at once; opcache caches them
// only when it does not wait for files to settle.
ini_set("opcache.file_update_protection", "0");

$dir = sys_get_temp_dir() . "/qon-bench-fastrouter-" . getmypid();
@mkdir($dir);
register_shutdown_function(function () use ($dir) { array_map("unlink", glob("$dir/*")); rmdir($dir); });

foreach ([10, 100, 1000] as $n) {
    $routes = [];
    for ($i = 0; $i < $n; $i++) $routes[] = ["GET", "/section$i/{id:\d+}/{slug}", ["controller" => "c$i", "action" => "show"]];
    $first = "/section0/7/hello";
    $last = "/section" . ($n - 1) . "/7/hello";
    $miss = "/nowhere/7/hello";

    $ours = function () use ($routes) {
        $c = new Qon\Mvc\Route\Collector;
        foreach ($routes as [$m, $p, $h]) $c->addRoute($m, $p, $h);
        return $c->getData();
    };
    $theirs = function () use ($routes) {
        $c = new FastRoute\RouteCollector(new FastRoute\RouteParser\Std, new FastRoute\DataGenerator\GroupCountBased);
        foreach ($routes as [$m, $p, $h]) $c->addRoute($m, $p, $h);
        return $c->getData();
    };
    if ($ours() !== $theirs()) throw new Exception("route data differ for $n routes");
    $iterations = intdiv(20000, $n);
    qon_bench("$n routes: build", $ours, $theirs, $iterations, 5);

    $a = new Qon\Mvc\Route\Dispatcher\GroupCount($ours());
    $b = new FastRoute\Dispatcher\GroupCountBased($theirs());
    foreach (["first" => $first, "last" => $last, "miss" => $miss] as $label => $uri) {
        if ($a->dispatch("GET", $uri) !== $b->dispatch("GET", $uri)) throw new Exception("results differ for $uri");
        qon_bench("$n routes: dispatch $label", fn() => $a->dispatch("GET", $uri), fn() => $b->dispatch("GET", $uri),
                  $label === "first" ? 200000 : max(2000, intdiv(400000, $n)));
    }

    $ourFile = "$dir/qon-$n.php";
    $theirFile = "$dir/fastroute-$n.php";
    $options = ["cache" => true, "cacheFile" => $ourFile];
    (new Qon\Mvc\FastRouter)->setRoutes($routes)->setOptions($options)->fastRoute();
    $define = function ($c) use ($routes) { foreach ($routes as [$m, $p, $h]) $c->addRoute($m, $p, $h); };
    FastRoute\cachedDispatcher($define, ["cacheFile" => $theirFile]);
    qon_bench("$n routes: cached start-up",
              fn() => (new Qon\Mvc\FastRouter)->setRoutes($routes)->setOptions($options)->handle("GET", $first),
              fn() => FastRoute\cachedDispatcher($define, ["cacheFile" => $theirFile])->dispatch("GET", $first),
              max(200, intdiv(200000, $n)), 5);

    $fast = (new Qon\Mvc\FastRouter)->setRoutes($routes);
    $pattern = new Qon\Mvc\Router;
    foreach ($routes as $i => [$m, $p, $h]) {
        $pattern->addRoute("r$i", "/section$i/{id}/{slug}", ["id" => "\d+"], $m)->setDefaults($h);
    }
    if ($fast->handle("GET", $last) != $pattern->handle("GET", $last)) throw new Exception("routers differ for $last");
    qon_bench("$n routes: FastRouter vs Router, last", fn() => $fast->handle("GET", $last), fn() => $pattern->handle("GET", $last),
              max(500, intdiv(200000, $n)));
}
