<?php
// Qon\Mvc\Router::handle among 100 routes (50 static, 50 with parameters)
// against a plain PHP loop over the same expressions: trailing slashes
// trimmed, preg_match per route in table order, the method filter, the
// route's defaults overlaid with the named groups that captured text, and
// the route result built.
require __DIR__ . "/harness.php";

$router = new Qon\Mvc\Router;
$plain = [];
for ($i = 0; $i < 100; $i++) {
    if ($i % 2) {
        $pattern = "/section$i/{id}[/{slug}]";
        $route = $router->addRoute("r$i", $pattern, ["id" => "\d+"], ["GET", "POST"]);
    } else {
        $pattern = "/page$i/about";
        $route = $router->addRoute("r$i", $pattern, null, "GET");
    }
    $route->setDefaults(["controller" => "c$i", "action" => "index"]);
    $plain[] = ["r$i", (new ReflectionProperty($route, "routeRegex"))->getValue($route), $route->getMethod(), $route->getDefaults()];
}

function php_handle(array $routes, string $method, string $uri): ?array
{
    if ($uri !== "/") $uri = rtrim($uri, "/");
    $m = strtoupper($method);
    foreach ($routes as [$name, $regex, $allowed, $defaults]) {
        if (!preg_match($regex, $uri, $groups)) continue;
        if ($allowed !== "*" && !(is_array($allowed) ? in_array($m, $allowed) : $m == $allowed)) continue;
        $params = $defaults;
        foreach ($groups as $k => $v) if (is_string($k) && $v !== "") $params[$k] = $v;
        $result = ["module" => $params["module"] ?? "default", "handler" => $params["controller"] ?? "index",
                   "action" => $params["action"] ?? "index"];
        unset($params["controller"], $params["action"], $params["module"]);
        $result["params"] = $params;
        return $result;
    }
    return null;
}

foreach ([["GET", "/page0/about"], ["GET", "/section51/7/hello/"], ["POST", "/section99/42"]] as [$m, $u]) {
    if ($router->handle($m, $u) !== php_handle($plain, $m, $u)) throw new Exception("results differ for $u");
}
qon_bench("route 1 of 100 (static)", fn() => $router->handle("GET", "/page0/about"), fn() => php_handle($plain, "GET", "/page0/about"), 100000);
qon_bench("route 52 of 100 (parameters)", fn() => $router->handle("GET", "/section51/7/hello/"), fn() => php_handle($plain, "GET", "/section51/7/hello/"), 20000);
qon_bench("route 100 of 100 (parameters)", fn() => $router->handle("POST", "/section99/42"), fn() => php_handle($plain, "POST", "/section99/42"), 10000);
qon_bench("route 99 of 100 (static)", fn() => $router->handle("GET", "/page98/about"), fn() => php_handle($plain, "GET", "/page98/about"), 10000);
