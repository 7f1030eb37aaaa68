--TEST--
Qon\Mvc\FastRouter::fastRoute: options name the parts, a router is built once, and a build that failed can be made again
--FILE--
<?php
$try = function (string $label, callable $f) {
    try { $v = $f(); echo "$label: ", is_object($v) ? get_class($v) : json_encode($v, JSON_UNESCAPED_SLASHES), "\n"; }
    catch (Throwable $e) { echo "$label: ", get_class($e), ": ", $e->getMessage(), "\n"; }
};
$ready = fn($r) => (new ReflectionProperty($r, "ready"))->getValue($r);
$routes = [["GET", "/a/{id}", "a"], ["GET", "/b", "b"]];

$r = (new Qon\Mvc\FastRouter)->setRoutes($routes);
$try("build", fn() => $r->fastRoute());
$try("build again", fn() => $r->fastRoute());
$r->setRoutes([["GET", "/c", "c"]])->setOptions(["dispatcher" => "Nope"]);
$try("after changes", fn() => $r->handle("GET", "/b")["params"]);
echo get_class($r->getCollector()), " ", get_class($r->getDispatcher()), "\n";

echo "-- options\n";
$r = (new Qon\Mvc\FastRouter)->setRoutes($routes)->setOptions(["dispatcher" => 5]);
$try("class name not a string", fn() => $r->handle("GET", "/b"));
var_dump($ready($r), $r->getCollector(), $r->getDispatcher());
$r->setOptions(["dataGenerator" => "Missing\\Generator"]);
$try("missing class", fn() => $r->handle("GET", "/b"));
$r->setOptions(["cache" => true]);
$try("cache without file", fn() => $r->handle("GET", "/b"));
var_dump($ready($r), $r->getCollector(), $r->getDispatcher());
$r->setOptions([]);
$try("fixed", fn() => $r->handle("GET", "/a/1")["params"]);
$r = (new Qon\Mvc\FastRouter)->setOptions(["routeParser" => "stdClass"]);
$try("parser of another kind", fn() => $r->fastRoute());
$r = (new Qon\Mvc\FastRouter)->setOptions(["dispatcher" => "ArrayObject"]);
$try("dispatcher without setData", fn() => $r->fastRoute());

echo "-- parts given by the application\n";
$collector = new Qon\Mvc\Route\Collector;
$collector->addRoute("GET", "/early", "early");
$dispatcher = new Qon\Mvc\Route\Dispatcher\GroupCount;
$r = (new Qon\Mvc\FastRouter)->setRoutes($routes)->setCollector($collector)->setDispatcher($dispatcher);
$try("early route", fn() => $r->handle("GET", "/early")["params"]);
var_dump($r->getCollector() === $collector, $r->getDispatcher() === $dispatcher);
$r->setDispatcher(new Qon\Mvc\Route\Dispatcher\GroupCount);
$try("a dispatcher set after the build", fn() => $r->handle("GET", "/b"));

echo "-- route definitions\n";
$try("routes not iterable", fn() => (new Qon\Mvc\FastRouter)->setRoutes("GET /")->fastRoute());
$try("routes as an Iterator", fn() => (new Qon\Mvc\FastRouter)->setRoutes(new ArrayIterator($routes))->handle("GET", "/a/5")["params"]);
set_error_handler(function ($no, $m) { echo "  notice: $m\n"; return true; });
$try("row without method", fn() => (new Qon\Mvc\FastRouter)->setRoutes([[1 => "/x"]])->fastRoute());
$try("row without pattern", fn() => (new Qon\Mvc\FastRouter)->setRoutes([["GET"]])->handle("GET", "")["handler"]);
$try("null handler element", fn() => (new Qon\Mvc\FastRouter)->setRoutes([["GET", "/n", null]])->handle("GET", "/n")["handler"]);
$try("bad pattern", fn() => (new Qon\Mvc\FastRouter)->setRoutes([["GET", "/a[/b"]])->handle("GET", "/a"));
?>
--EXPECT--
build: Qon\Mvc\FastRouter
build again: Qon\Exception: Cannot register two routes matching '/a/([^/]+)' for method 'GET'
after changes: []
Qon\Mvc\Route\Collector Qon\Mvc\Route\Dispatcher\GroupCount
-- options
class name not a string: RuntimeException: Invalid class name
bool(false)
NULL
NULL
missing class: Error: Class "Missing\Generator" not found
cache without file: Qon\Exception: Must specify 'cacheFile' option
bool(false)
NULL
NULL
fixed: {"id":"1"}
parser of another kind: TypeError: Qon\Mvc\Route\Collector::__construct(): Argument #1 ($routeParser) must be of type ?Qon\Mvc\Route\Parser\ParserInterface, stdClass given
dispatcher without setData: RuntimeException: Call to undefined method ArrayObject::setdata()
-- parts given by the application
early route: []
bool(true)
bool(true)
a dispatcher set after the build: Exception: The argument is not initialized or iterable()
-- route definitions
routes not iterable: Exception: The argument is not initialized or iterable()
routes as an Iterator: {"id":"5"}
  notice: Undefined index: 0
row without method: Exception: The argument is not initialized or iterable()
  notice: Undefined index: 1
row without pattern: "index"
null handler element: "index"
bad pattern: Qon\Exception: Number of opening '[' and closing ']' does not match
