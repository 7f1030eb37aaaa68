<?php
// Front script of the end-to-end fixture: every path that is no file comes
// here, and the framework routes it.
$root = dirname(__DIR__);
$di = new Qon\Di;
$di->errors();
$di->get("loader")->addNamespace("Controllers", "$root/controllers")->register();
$di->set("view", fn() => (new Qon\Mvc\View)->setViewsDir("$root/views/"));
$di->set("dispatcher", fn() => (new Qon\Mvc\Dispatcher)->setSilent(true));

$router = new Qon\Mvc\Router;
$router->setSilent(true);
$routes = [
    "home"    => ["/", "index", "index"],
    "hello"   => ["/hello/{name}", "hello", "say"],
    "user"    => ["/users/{id}", "users", "show", ["id" => "[0-9]+"]],
    "form"    => ["/form", "form", "index", null, ["GET", "POST"]],
    "done"    => ["/form/done", "form", "done"],
    "submit"  => ["/submit", "form", "submit", null, "POST"],
    "count"   => ["/count", "session", "count"],
    "loop"    => ["/loop", "session", "loop"],
    "cyclic"  => ["/cyclic", "index", "cyclic"],
    "missing" => ["/missing-action", "index", "nothing"],
    "ghost"   => ["/ghost", "ghost", "index"],
    "guard"   => ["/guard", "guard", "index"],
    "boom"    => ["/boom", "index", "boom"],
];
foreach ($routes as $name => [$pattern, $controller, $action]) {
    $route = $router->addRoute($name, $pattern, $routes[$name][3] ?? null, $routes[$name][4] ?? "*");
    $route->setDefaults(["controller" => $controller, "action" => $action]);
}
$di->set("router", $router);

// Uncaught exceptions get an error page instead of a blank 500.
$di->hook("exception.after.uncaught", function ($e, $di) {
    $di->get("response")->setStatus(500)->setBody("Error page: " . htmlspecialchars($e->getMessage()));
});

$app = new Qon\Mvc\App($di);
// Under nginx the path arrives as the request value "_url"; the built-in
// server hands over the request URI itself.
$uri = isset($_GET["_url"]) ? null : rawurldecode(parse_url($_SERVER["REQUEST_URI"], PHP_URL_PATH));
echo $app->handle(null, $uri);
