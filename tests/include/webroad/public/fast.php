<?php
// Front script of the end-to-end fixture with the fast router: the same
// pages as index.php, plus optional segments and a route with UTF-8 text.
// The compiled routes are cached in $routeCache when a script including this
// one sets it, else in the temporary folder (which a server's test points at
// a folder of its own with sys_temp_dir).
$root = dirname(__DIR__);
$di = new Qon\Di;
$di->errors();
$di->get("loader")->addNamespace("Controllers", "$root/controllers")->register();
$di->set("view", fn() => (new Qon\Mvc\View)->setViewsDir("$root/views/"));
$di->set("dispatcher", fn() => (new Qon\Mvc\Dispatcher)->setSilent(true));

$to = fn($controller, $action) => ["controller" => $controller, "action" => $action];
$router = (new Qon\Mvc\FastRouter)->setSilent(true)->setRoutes([
    ["*", "/", $to("index", "index")],
    ["*", "/hello/{name}", $to("hello", "say")],
    ["*", "/grüße/{name}", $to("hello", "say")],
    ["*", "/users/{id:[0-9]+}", $to("users", "show")],
    [["GET", "POST"], "/form", $to("form", "index")],
    ["*", "/form/done", $to("form", "done")],
    ["POST", "/submit", $to("form", "submit")],
    ["*", "/count", $to("session", "count")],
    ["*", "/loop", $to("session", "loop")],
    ["*", "/cyclic", $to("index", "cyclic")],
    ["*", "/missing-action", $to("index", "nothing")],
    ["*", "/ghost", $to("ghost", "index")],
    ["*", "/guard", $to("guard", "index")],
    ["*", "/boom", $to("index", "boom")],
    ["GET", "/archive/{year:\d{4}}[/{month:\d\d}[/{day:\d\d}]]", $to("archive", "show")],
])->setOptions(["cache" => true, "cacheFile" => $routeCache ?? sys_get_temp_dir() . "/qon-fastroad-routes.php"]);
$di->set("router", $router);

// Uncaught exceptions get an error page instead of a blank 500.
$di->hook("exception.after.uncaught", function ($e, $di) {
    $di->get("response")->setStatus(500)->setBody("Error page: " . htmlspecialchars($e->getMessage()));
});

$app = new Qon\Mvc\App($di);
// Under nginx the path arrives as the request value "_url"; elsewhere the
// request URI itself is routed.
$uri = isset($_GET["_url"]) ? null : rawurldecode(parse_url($_SERVER["REQUEST_URI"], PHP_URL_PATH));
echo $app->handle(null, $uri);
