--TEST--
Qon\Mvc\Router::handle: the default route set, route results, first match wins, state kept across failures
--FILE--
<?php
use Qon\Mvc\Router;
$show = function ($label, $v) { echo str_pad($label, 26), " ", json_encode($v, JSON_UNESCAPED_SLASHES), "\n"; };
$try = function ($label, callable $f) use ($show) {
    try { $show($label, $f()); } catch (Throwable $e) { echo str_pad($label, 26), " ", get_class($e), " (", $e->getCode(), "): ", $e->getMessage(), "\n"; }
};

echo "-- a new router\n";
$r = new Router;
$show("state", [$r->getRoutes(), $r->getMethod(), $r->getModule(), $r->getHandler(), $r->getAction(), $r->getParams(),
                $r->getSilent(), $r->getDefaultModule(), $r->getDefaultHandler(), $r->getDefaultAction(), $r->getRoute()]);

echo "-- the default route set\n";
foreach (["", "/users", "/users/", "/users/edit/", "/users/edit/5/x", "//", "/users///", "/", "/users/edit/5/x/y", "/a-b"] as $uri) {
    $try(json_encode($uri), fn() => $r->handle("GET", $uri));
}
$show("installed once", array_keys($r->getRoutes()));
$show("state", [$r->getMethod(), $r->getModule(), $r->getHandler(), $r->getAction(), $r->getParams()]);
var_dump($r->getRoute() === $r->getRoutes()[0], $r->getRoute(0) === $r->getRoute("0"), $r->getRoute("default"));

echo "-- application routes: table order, methods, defaults and names\n";
$r = new Router;
$r->addRoute("post", "/blog/{slug}", ["slug" => "[a-z-]+"], "POST");
$r->addRoute("show", "/blog/{slug}", null, ["GET", "HEAD"])->setDefaults(["controller" => "blog", "action" => "show"]);
$r->addRoute("admin", "/admin[/{controller}[/{action}]]", null)->setDefaults(["module" => "admin", "controller" => "dashboard"]);
$r->addRoute("12", "/twelve");
$r->addRoute("bare", "/bare")->setDefaults(["x" => 1]);
$r->defaults(["module" => "site", "controller" => "home", "action" => null, "handler" => "ignored"]);
$show("default names", [$r->getDefaultModule(), $r->getDefaultHandler(), $r->getDefaultAction()]);
$show("keys", array_keys($r->getRoutes()));
foreach ([["POST", "/blog/hello-world"], ["GET", "/blog/hello-world"], ["head", "/blog/x"], ["GET", "/admin"], ["GET", "/admin/users/list"],
          ["GET", "/twelve"], ["GET", "/bare"], ["", "/twelve"], [null, null], ["PUT", "/blog/x"], ["GET", "/nowhere"]] as [$m, $u]) {
    $try(json_encode([$m, $u]), fn() => [$r->handle($m, $u), $r->getRoute() === $r->getRoutes()[$r->getRouteName($r->getRoute())] ? $r->getRouteName($r->getRoute()) : "?"]);
}
$show("after failures", [$r->getMethod(), $r->getModule(), $r->getHandler(), $r->getAction(), $r->getParams()]);

echo "-- replacing a name keeps its place; the first accepting route wins\n";
$r->addRoute("post", "/blog/{slug}", null, "GET")->setDefaults(["controller" => "first"]);
$show("keys", array_keys($r->getRoutes()));
$show("GET /blog/x", $r->handle("GET", "/blog/x"));

echo "-- getRouteName compares loosely\n";
$same = new Qon\Mvc\Route("/twelve");
$show("equal settings", $r->getRouteName($same));
$show("unknown", $r->getRouteName(new Qon\Mvc\Route("/elsewhere")));
$show("getRoute unknown", $r->getRoute("nope"));
?>
--EXPECT--
-- a new router
state                      [[],null,null,null,null,[],false,"default","index","index",null]
-- the default route set
""                         {"module":"default","handler":"index","action":"index","params":[]}
"\/users"                  {"module":"default","handler":"users","action":"index","params":[]}
"\/users\/"                {"module":"default","handler":"users","action":"index","params":[]}
"\/users\/edit\/"          {"module":"default","handler":"users","action":"edit","params":[]}
"\/users\/edit\/5\/x"      {"module":"default","handler":"users","action":"edit","params":{"id":"5","param":"x"}}
"\/\/"                     {"module":"default","handler":"index","action":"index","params":[]}
"\/users\/\/\/"            {"module":"default","handler":"users","action":"index","params":[]}
"\/"                       Qon\Exception (0): Unable to find a route to match the URI: /
"\/users\/edit\/5\/x\/y"   Qon\Exception (0): Unable to find a route to match the URI: /users/edit/5/x/y
"\/a-b"                    Qon\Exception (0): Unable to find a route to match the URI: /a-b
installed once             [0]
state                      ["GET","default","users","index",[]]
bool(true)
bool(true)
NULL
-- application routes: table order, methods, defaults and names
default names              ["site","home",null]
keys                       ["post","show","admin",12,"bare"]
["POST","\/blog\/hello-world"] [{"module":"site","handler":"home","action":"index","params":{"slug":"hello-world"}},"post"]
["GET","\/blog\/hello-world"] [{"module":"site","handler":"blog","action":"show","params":{"slug":"hello-world"}},"show"]
["head","\/blog\/x"]       [{"module":"site","handler":"blog","action":"show","params":{"slug":"x"}},"show"]
["GET","\/admin"]          [{"module":"admin","handler":"dashboard","action":null,"params":[]},"admin"]
["GET","\/admin\/users\/list"] [{"module":"admin","handler":"users","action":"list","params":[]},"admin"]
["GET","\/twelve"]         [{"module":"site","handler":"home","action":"index","params":[]},12]
["GET","\/bare"]           [{"module":"site","handler":"home","action":null,"params":{"x":1}},"bare"]
["","\/twelve"]            [{"module":"site","handler":"home","action":"index","params":[]},12]
[null,null]                Qon\Exception (0): Unable to find a route to match the URI: 
["PUT","\/blog\/x"]        Qon\Exception (0): Request method not supported by that resource: /blog/x
["GET","\/nowhere"]        Qon\Exception (0): Unable to find a route to match the URI: /nowhere
after failures             ["","site","home","index",[]]
-- replacing a name keeps its place; the first accepting route wins
keys                       ["post","show","admin",12,"bare"]
GET /blog/x                {"module":"site","handler":"first","action":null,"params":{"slug":"x"}}
-- getRouteName compares loosely
equal settings             12
unknown                    false
getRoute unknown           null
