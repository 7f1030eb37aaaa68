--TEST--
Qon\Mvc\Route\DataGenerator\Regex::addRoute and getData: static and variable routes, escaping, methods as plain keys, route data objects
--FILE--
<?php
class Gen extends Qon\Mvc\Route\DataGenerator\GroupCount {
    function routes() { return $this->methodToRegexToRoutesMap; }
    function statics() { return $this->staticRoutes; }
}
$g = new Gen;
var_dump($g instanceof Qon\Mvc\Route\DataGenerator\DataGeneratorInterface, $g->getData(), $g->statics());
$g->addRoute("GET", ["/about"], "about");
$g->addRoute("GET", [""], "root");
$g->addRoute("get", ["/about"], "lower");
$g->addRoute("*", ["/about"], null);
echo json_encode($g->getData()), "\n";

echo "-- variable routes\n";
$g->addRoute("GET", ["/user/", ["id", "\d+"]], "user");
$g->addRoute("GET", [["all", ".*"]], "all");
$g->addRoute("POST", ["/a", "/b"], "parts");
$g->addRoute("POST", [], "empty");
foreach ($g->routes() as $method => $routes) {
    foreach ($routes as $regex => $route) {
        echo "$method ", json_encode($regex), " ", get_class($route), " ", json_encode([$route->httpMethod, $route->handler, $route->regex, $route->variables]), "\n";
    }
}
echo json_encode($g->getData()[1]), "\n";

echo "-- escaping\n";
$bytes = implode("", array_map("chr", range(0, 255)));
$g2 = new Gen;
$g2->addRoute("GET", [$bytes, ["x", "[^/]+"]], 1);
var_dump(array_key_first($g2->routes()["GET"]) === preg_quote($bytes, "~") . "([^/]+)");
$d = new Qon\Mvc\Route\Dispatcher\GroupCount;
$d->setData($g2->getData());
var_dump($d->dispatch("GET", $bytes . "v") === [1, 1, ["x" => "v"]]);
$g2->addRoute("GET", ["/~(.*)", ["y", "[a-z]+"]], 2);
$d->setData($g2->getData());
var_dump($d->dispatch("GET", "/~(.*)abc") === [1, 2, ["y" => "abc"]], $d->dispatch("GET", "/~xabc") === [0]);

echo "-- getData is computed afresh\n";
$first = $g->getData();
var_dump($first === $g->getData());
$g->addRoute("PUT", ["/p/", ["n", "\d+"]], "put");
$second = $g->getData();
var_dump($second[0] === $first[0], $second[1]["GET"] === $first[1]["GET"], array_keys($second[1]));

echo "-- route data objects\n";
class Variant implements Iterator, Countable, ArrayAccess {
    private $i = 0;
    function __construct(private array $parts) {}
    function current(): mixed { return $this->parts[$this->i]; }
    function key(): mixed { return $this->i; }
    function next(): void { $this->i++; }
    function rewind(): void { $this->i = 0; }
    function valid(): bool { return $this->i < count($this->parts); }
    function count(): int { return count($this->parts); }
    function offsetExists($o): bool { return isset($this->parts[$o]); }
    function offsetGet($o): mixed { return $this->parts[$o]; }
    function offsetSet($o, $v): void {}
    function offsetUnset($o): void {}
}
$g3 = new Gen;
$g3->addRoute("GET", new Variant(["/static"]), "s");
$g3->addRoute("GET", new Variant(["/v/", ["id", "\d+"]]), "v");
echo json_encode($g3->getData()), "\n";
?>
--EXPECT--
bool(true)
array(2) {
  [0]=>
  array(0) {
  }
  [1]=>
  array(0) {
  }
}
array(0) {
}
[{"GET":{"\/about":"about","":"root"},"get":{"\/about":"lower"},"*":{"\/about":null}},[]]
-- variable routes
GET "\/user\/(\\d+)" Qon\Mvc\FastRoute ["GET","user","\/user\/(\\d+)",{"id":"id"}]
GET "(.*)" Qon\Mvc\FastRoute ["GET","all","(.*)",{"all":"all"}]
POST "\/a\/b" Qon\Mvc\FastRoute ["POST","parts","\/a\/b",[]]
POST "" Qon\Mvc\FastRoute ["POST","empty","",[]]
{"GET":[{"regex":"~^(?|\/user\/(\\d+)|(.*)())$~","routeMap":{"2":["user",{"id":"id"}],"3":["all",{"all":"all"}]}}],"POST":[{"regex":"~^(?|\/a\/b|())$~","routeMap":{"1":["parts",[]],"2":["empty",[]]}}]}
-- escaping
bool(true)
bool(true)
bool(true)
bool(true)
-- getData is computed afresh
bool(true)
bool(true)
bool(true)
array(3) {
  [0]=>
  string(3) "GET"
  [1]=>
  string(4) "POST"
  [2]=>
  string(3) "PUT"
}
-- route data objects
[{"GET":{"\/static":"s"}},{"GET":[{"regex":"~^(?|\/v\/(\\d+))$~","routeMap":{"2":["v",{"id":"id"}]}}]}]
