--TEST--
Qon\Mvc\Router: setRoutes rows, match, uri, overrides by name and malformed tables
--FILE--
<?php
use Qon\Mvc\{Router, Route};
$show = function ($label, $v) { echo str_pad($label, 30), " ", json_encode($v, JSON_UNESCAPED_SLASHES), "\n"; };
$try = function ($label, callable $f) use ($show) {
    try { $show($label, $f()); } catch (Throwable $e) { echo str_pad($label, 30), " ", get_class($e), ": ", $e->getMessage(), "\n"; }
};
class Row implements ArrayAccess {
    function __construct(private array $a) {}
    function offsetExists($o): bool { return isset($this->a[$o]); }
    function offsetGet($o): mixed { return $this->a[$o]; }
    function offsetSet($o, $v): void {}
    function offsetUnset($o): void {}
}

echo "-- rows\n";
$r = new Router;
var_dump($r->setRoutes([
    "home" => ["GET", "/", null, ["controller" => "home", "action" => "start"]],
    "user" => [["get", "post"], "/user/{id}", ["id" => "\d+"], ["controller" => "user"]],
    "7" => new Row(["*", "/seven", [], ["controller" => "seven"]]),
    "nodefaults" => ["*", "/plain", [], "not an array"],
]) === $r);
$show("keys", array_keys($r->getRoutes()));
$show("methods", array_map(fn($x) => $x->getMethod(), $r->getRoutes()));
foreach ([["GET", "/"], ["POST", "/user/12"], ["GET", "/user/x"], ["PUT", "/user/1"], ["GET", "/seven"], ["GET", "/plain"]] as [$m, $u]) {
    $try("$m $u", fn() => $r->handle($m, $u));
}
$r->setRoutes();
$show("defaults added after", array_keys($r->getRoutes()));
$show("null and [] install it too", [array_keys((new Router)->setRoutes(null)->getRoutes()), array_keys((new Router)->setRoutes([])->getRoutes())]);

echo "-- match leaves the state alone and installs nothing\n";
$r = new Router;
$show("empty table", $r->match("/x", "GET"));
$show("empty table after", $r->getRoutes());
$r->addRoute("a", "/a/{id}", null, "POST");
$r->addRoute("b", "/b");
$show("route found", $r->match("/b/", "GET") === $r->getRoute("b"));
$show("refused method", $r->match("/a/1", "GET"));
$show("no route", $r->match("/c", "GET"));
$show("null arguments", $r->match());
$show("state", [$r->getRoute(), $r->getModule(), $r->getMethod()]);

echo "-- uri walks the table in order\n";
$r = new Router;
$r->addRoute("post", "/post/{id}", null, "POST");
$r->addRoute("show", "/show/{id}", null, "GET");
$r->addRoute("list", "/list[/{page}]");
$show("id, any method", $r->uri(["id" => 3]));
$show("id, GET", $r->uri(["id" => 3], "GET"));
$show("id, head", $r->uri(["id" => 3], "head"));
$show("page", $r->uri(["page" => 2], "PUT"));
$show("id, PUT: the next route", $r->uri(["id" => 3], "PUT"));
$show("no route builds it", (new Router)->setRoutes([["GET", "/need/{x}"], ["POST", "/p/{id}"]])->uri(["id" => 1], "GET"));
$show("list without params", $r->uri([]));

echo "-- a subclass's methods are reached by name\n";
class LoudRoute extends Route {
    public function matches(string $uri, string $method = "*") { echo "matches($uri, $method)\n"; return parent::matches($uri, $method); }
}
class MyRouter extends Router {
    public function addRoute(string $name, string $uri, ?array $regex = null, $method = "*") {
        $route = new LoudRoute($uri, $regex, $method);
        $this->routes[$name] = $route;
        return $route;
    }
    public function setRoutes(?array $routes = null) { echo "setRoutes\n"; return parent::setRoutes($routes); }
}
$r = new MyRouter;
$show("handle", $r->handle("GET", "/blog/list/"));

echo "-- malformed tables and rows\n";
$try("row without offsets", fn() => array_keys((new Router)->setRoutes(["x" => []])->getRoutes()));
$try("regex not an array", fn() => (new Router)->setRoutes([["*", "/x", "\d+"]]));
$try("setRoutes(string)", fn() => (new Router)->setRoutes("x"));
$try("defaults(string)", fn() => (new Router)->defaults("x"));
$try("uri(string)", fn() => (new Router)->uri("x"));
$try("getRouteName(stdClass)", fn() => (new Router)->getRouteName(new stdClass));
class Odd extends Router { public function setTable($t) { $this->routes = $t; return $this; } }
$try("table is a string", fn() => (new Odd)->setTable("routes")->handle("GET", "/"));
$try("match on a string", fn() => (new Odd)->setTable(0)->match("/"));
$try("entry not an object", fn() => (new Odd)->setTable(["x" => 5])->handle("GET", "/"));
$try("an Iterator table", fn() => (new Odd)->setTable(new ArrayIterator(["it" => new Route("/it")]))->handle("GET", "/it"));
?>
--EXPECTF--
-- rows
bool(true)
keys                           ["home","user",7,"nodefaults"]
methods                        {"home":"GET","user":["GET","POST"],"7":"*","nodefaults":"*"}
GET /                          {"module":"default","handler":"home","action":"start","params":[]}
POST /user/12                  {"module":"default","handler":"user","action":"index","params":{"id":"12"}}
GET /user/x                    Qon\Exception: Unable to find a route to match the URI: /user/x
PUT /user/1                    Qon\Exception: Request method not supported by that resource: /user/1
GET /seven                     {"module":"default","handler":"seven","action":"index","params":[]}
GET /plain                     {"module":"default","handler":"index","action":"index","params":[]}
defaults added after           ["home","user",7,"nodefaults",0]
null and [] install it too     [[0],[0]]
-- match leaves the state alone and installs nothing
empty table                    null
empty table after              []
route found                    true
refused method                 false
no route                       null
null arguments                 null
state                          [null,null,null]
-- uri walks the table in order
id, any method                 "/post/3"
id, GET                        "/show/3"
id, head                       "/show/3"
page                           "/list/2"
id, PUT: the next route        "/list"
no route builds it             null
list without params            "/list"
-- a subclass's methods are reached by name
setRoutes
matches(/blog/list, GET)
handle                         {"module":"default","handler":"blog","action":"list","params":[]}
-- malformed tables and rows

Notice: Undefined index: 0 in %s on line %d

Notice: Undefined index: 1 in %s on line %d
row without offsets            ["x"]
regex not an array             TypeError: Qon\Mvc\Router::addRoute(): Argument #3 ($regex) must be of type ?array, string given
setRoutes(string)              TypeError: Qon\Mvc\Router::setRoutes(): Argument #1 ($routes) must be of type ?array, string given
defaults(string)               TypeError: Qon\Mvc\Router::defaults(): Argument #1 ($defaults) must be of type array, string given
uri(string)                    TypeError: Qon\Mvc\Router::uri(): Argument #1 ($params) must be of type array, string given
getRouteName(stdClass)         TypeError: Qon\Mvc\Router::getRouteName(): Argument #1 ($route) must be of type Qon\Mvc\Route, stdClass given
table is a string              Exception: The argument is not initialized or iterable()
match on a string              Exception: The argument is not initialized or iterable()
entry not an object            RuntimeException: Trying to call method matches on a non-object
an Iterator table              {"module":"default","handler":"index","action":"index","params":[]}
