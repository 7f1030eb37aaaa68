<?php
// The example application's front script: it wires the container, declares
// the routes and lets the framework answer the request.  The built-in web
// server hands every request to this script; files that exist under
// public/ (the style sheet) are served as they are.
// The request path: the request URI up to its query string.  (parse_url
// would read "//posts" as a host name and give no path at all.)
$path = rawurldecode(strtok($_SERVER["REQUEST_URI"] ?? "/", "?") ?: "/");
if (PHP_SAPI === "cli-server" && ($file = realpath(__DIR__ . $path)) && str_starts_with($file, __DIR__ . "/") && is_file($file)) {
    return false;
}
// The session cookie is kept from the page's scripts and is not sent with
// requests that other sites start (forms posted from elsewhere).
ini_set("session.cookie_httponly", "1");
ini_set("session.cookie_samesite", "Lax");
ini_set("session.use_strict_mode", "1");
$root = dirname(__DIR__);
$di = new Qon\Di();
$config = new Qon\Config\Ini("$root/config/app.ini");
$di->set("config", $config);
$di->set("crypt", fn() => new Qon\Crypt($config->secrets->crypt_key));
// Cookies are signed and encrypted, and kept from the page's scripts.
$di->set("cookies", fn() => (new Qon\Cookies($config->secrets->cookie_salt))->setHttpOnly(true));
// Views are PHP files (.phtml) or templates of the Glenk engine (.glenk),
// compiled once into the temporary folder.
$di->set("view", function () use ($root, $di) {
    $view = (new Qon\Mvc\View())->setViewsDir("$root/app/views/");
    $compiled = sys_get_temp_dir() . "/qon-example-views-" . md5(__DIR__) . "/";
    return $view->setEngines([
        ".phtml" => new Qon\Mvc\View\Engine\Php($view, $di),
        ".glenk" => new Qon\Mvc\View\Engine\Glenk($view, $di, ["compileDir" => $compiled]),
    ]);
});
$di->set("dispatcher", fn() => (new Qon\Mvc\Dispatcher())->setSilent(true)->setDefaultNamespace("App\\Controllers"));
$di->get("loader")->addNamespace("App\\Controllers", "$root/app/controllers")
                  ->addNamespace("App\\Models", "$root/app/models")->register();
// The posts and the users live in a small SQLite database (app/database.php).
require "$root/app/database.php";
$di->set("db", fn() => example_db());
$di->get("db");
// Logins: the database driver over the users table; passwords are kept as
// password hashes, and "remember me" keeps a rotating token for two weeks.
$di->set("auth", fn() => new Qon\Auth\Driver\Db());
$di->errors();
$di->getTag()->addMeta(["width=device-width, initial-scale=1", "viewport"]);

$router = new Qon\Mvc\Router();
$router->setSilent(true);
foreach ([
    "home"      => ["/", "index", "index"],
    "hello"     => ["/hello/{name}", "hello", "show"],
    "guestbook" => ["/guestbook", "guestbook", "index", ["GET", "POST"]],
    "visits"    => ["/visits", "index", "visits"],
    "remember"  => ["/remember", "index", "remember", "POST"],
    "json"      => ["/json", "index", "json"],
    "xml"       => ["/xml", "index", "xml"],
    "crash"     => ["/crash", "index", "crash"],
    "posts"     => ["/posts", "posts", "list"],
    "post"      => ["/posts/{id}", "posts", "edit", ["GET", "POST"]],
    "login"     => ["/login", "auth", "login", ["GET", "POST"]],
    "logout"    => ["/logout", "auth", "logout", "POST"],
    "members"   => ["/members", "members", "index"],
] as $name => $route) {
    $router->addRoute($name, $route[0], null, $route[3] ?? "*")
           ->setDefaults(["controller" => $route[1], "action" => $route[2]]);
}
$di->set("router", $router);

// A path that no route takes gets the site's own 404 page.
$di->hook("app.after.router.handle", function ($result) use ($di) {
    if ($result instanceof Qon\Http\Response && $result->getStatus() === 404) {
        $view = $di->get("view");
        $view->set("title", "Not found")->setContent($view->render("errors/404"));
        $result->setBody($view->layout());
    }
});
// An uncaught exception gets an error page instead of a blank 500.
$di->hook("exception.after.uncaught", function ($e, $di) use ($config) {
    $detail = $config->app->debug ? get_class($e) . ": " . $e->getMessage() : "";
    $di->get("response")->setStatus(500)->setBody(
        "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Error</title></head><body>"
        . "<h1>Something went wrong</h1><p>" . htmlspecialchars($detail) . "</p></body></html>");
});

$app = new Qon\Mvc\App($di);
echo $app->handle(null, $path);
