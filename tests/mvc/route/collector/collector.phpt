--TEST--
Qon\Mvc\Route\Collector: default parts, one generator call per method and variant, method lists and Iterators, errors
--FILE--
<?php
class Recorder implements Qon\Mvc\Route\DataGenerator\DataGeneratorInterface {
    public $calls = [];
    function addRoute($httpMethod, $routeData, $handler) { $this->calls[] = json_encode([$httpMethod, $routeData, $handler]); return "ignored"; }
    function getData() { return ["recorded" => count($this->calls)]; }
}
$parts = function ($c) {
    $r = new ReflectionObject($c);
    $get = function ($name) use ($c) { $p = new ReflectionProperty(Qon\Mvc\Route\Collector::class, $name); $p->setAccessible(true); return $p->getValue($c); };
    return get_class($get("routeParser")) . " + " . get_class($get("dataGenerator"));
};
echo $parts(new Qon\Mvc\Route\Collector), "\n";
$rec = new Recorder;
$c = new Qon\Mvc\Route\Collector(null, $rec);
echo $parts($c), "\n";
var_dump($c->addRoute("GET", "/user/{id:\d+}[/{name}]", "user") === $c);
$c->addRoute(["GET", "POST"], "/about", ["controller" => "about"]);
$c->addRoute("get", "/about");
$c->addRoute([], "/never[/x]", "none");
$c->addRoute(new ArrayIterator(["PUT", "*"]), "/it", 1);
echo implode("\n", $rec->calls), "\n";
var_dump($c->getData());

echo "-- errors\n";
$try = function (callable $f) {
    try { $f(); echo "no error\n"; } catch (Throwable $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
};
$rec->calls = [];
$try(fn() => $c->addRoute(null, "/a"));
$try(fn() => $c->addRoute(new ArrayObject(["GET"]), "/a"));
$try(fn() => $c->addRoute(null, "/a[/b]/c"));
$try(fn() => $c->addRoute("GET", "/a[/b]/c"));
var_dump($rec->calls);
$try(fn() => new Qon\Mvc\Route\Collector(new stdClass));
$try(fn() => new Qon\Mvc\Route\Collector(null, "generator"));
$try(fn() => (new Qon\Mvc\Route\Collector)->setRouteParser(null)->addRoute("GET", "/"));
$try(fn() => (new Qon\Mvc\Route\Collector)->setDataGenerator(new stdClass)->addRoute("GET", "/"));
$try(fn() => (new Qon\Mvc\Route\Collector)->setDataGenerator(5)->getData());
class ScalarParser implements Qon\Mvc\Route\Parser\ParserInterface { function parse($route) { return "not variants"; } }
$try(fn() => (new Qon\Mvc\Route\Collector(new ScalarParser, new Recorder))->addRoute([], "/"));
$try(fn() => (new Qon\Mvc\Route\Collector(new ScalarParser, new Recorder))->addRoute("GET", "/"));
// A generator's error stops the route half way: the variants before it stay.
$g = new Qon\Mvc\Route\DataGenerator\GroupCount;
$c2 = new Qon\Mvc\Route\Collector(null, $g);
$c2->addRoute("GET", "/x/{id}");
$try(fn() => $c2->addRoute(["POST", "GET", "PUT"], "/x[/{id}]"));
echo json_encode($c2->getData()[0]), "\n";

echo "-- a subclass keeps the collector's parts\n";
class MyCollector extends Qon\Mvc\Route\Collector {}
$m = new MyCollector;
$m->addRoute("GET", "/a/{b}", "h");
echo json_encode($m->getData()), "\n";
?>
--EXPECT--
Qon\Mvc\Route\Parser\Std + Qon\Mvc\Route\DataGenerator\GroupCount
Qon\Mvc\Route\Parser\Std + Recorder
bool(true)
["GET",["\/user\/",["id","\\d+"]],"user"]
["GET",["\/user\/",["id","\\d+"],"\/",["name","[^\/]+"]],"user"]
["GET",["\/about"],{"controller":"about"}]
["POST",["\/about"],{"controller":"about"}]
["get",["\/about"],null]
["PUT",["\/it"],1]
["*",["\/it"],1]
array(1) {
  ["recorded"]=>
  int(7)
}
-- errors
Exception: The argument is not initialized or iterable()
Exception: The argument is not initialized or iterable()
Qon\Exception: Optional segments can only occur at the end of a route
Qon\Exception: Optional segments can only occur at the end of a route
array(0) {
}
TypeError: Qon\Mvc\Route\Collector::__construct(): Argument #1 ($routeParser) must be of type ?Qon\Mvc\Route\Parser\ParserInterface, stdClass given
TypeError: Qon\Mvc\Route\Collector::__construct(): Argument #2 ($dataGenerator) must be of type ?Qon\Mvc\Route\DataGenerator\DataGeneratorInterface, string given
RuntimeException: Trying to call method parse on a non-object
RuntimeException: Call to undefined method stdClass::addroute()
RuntimeException: Trying to call method getdata on a non-object
no error
Exception: The argument is not initialized or iterable()
Qon\Exception: Cannot register two routes matching '/x/([^/]+)' for method 'GET'
{"POST":{"\/x":null},"GET":{"\/x":null}}
-- a subclass keeps the collector's parts
[[],{"GET":[{"regex":"~^(?|\/a\/([^\/]+))$~","routeMap":{"2":["h",{"b":"b"}]}}]}]
