--TEST--
Qon\Mvc\Route: the expression built from a pattern, the method filter and the object's starting state
--FILE--
<?php
use Qon\Mvc\Route;
$peek = function ($o, $name) { $p = new ReflectionProperty($o, $name); $p->setAccessible(true); return $p->getValue($o); };
$regex = fn(Route $r) => $peek($r, "routeRegex");
$show = function ($v) { echo str_replace("\n", '\n', json_encode($v, JSON_UNESCAPED_SLASHES)), "\n"; };

echo "-- constants\n";
$show([Route::REGEX_KEYWORD, strlen(Route::REGEX_KEYWORD), Route::REGEX_PLACEHOLDER, strlen(Route::REGEX_PLACEHOLDER), Route::REGEX_ESCAPE, strlen(Route::REGEX_ESCAPE)]);

echo "-- expressions\n";
$cases = [
    ["[/{controller}[/{action}[/{id}[/{param}]]]]", ["controller" => "\w+", "action" => "\w+"]],
    ["/a.b/{id}", null],
    ["/x+y*z?^$=!|", null],
    ["/user/{name}", ["name" => "[a-z]{2,}", "unused" => "\d+"]],
    ["/static]", null],
    ['/back\d(x)', null],
];
foreach ($cases as [$pattern, $map]) $show($regex(new Route($pattern, $map)));

echo "-- method filters\n";
foreach ([[], [null], [""], ["0"], [0], [[]], ["get"], [["get", "post", "k" => "Put"]], [true], [5]] as $m) {
    $show((new Route("/x", null, ...$m))->getMethod());
}

echo "-- a new route and an empty pattern\n";
$r = new Route;
var_dump($regex($r), $r->getMethod(), $r->getDefaults(), $r->getError(), $r->uri(), $r->checkMethod("DELETE"));
$r = new Route("", ["a" => "b"], "GET");
var_dump($regex($r), $r->getMethod(), $peek($r, "regexMap"));
var_dump($r->matches("/"));

echo "-- defaults are in place before a subclass constructor runs\n";
class Early extends Route { public function __construct() { var_dump($this->defaults, $this->regexMap); } }
new Early;
$r = new Route("/x");
var_dump($r->setDefaults("anything") === $r, $r->getDefaults());

echo "-- argument checks\n";
foreach ([fn() => new Route([]), fn() => new Route("/x", "map"), fn() => new Route("/x", null, "GET", 4),
          fn() => (new Route("/x"))->matches(), fn() => (new Route("/x"))->checkMethod(), fn() => (new Route("/x"))->uri("a")] as $f) {
    try { $f(); } catch (Throwable $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
}
?>
--EXPECTF--
-- constants
["\\{([a-zA-Z0-9_]++)\\}",20,"[^/.,;?\n]++",11,"[.\\+*?^$=!|]",12]
-- expressions
"#^(?:/(?P<controller>\\w+)(?:/(?P<action>\\w+)(?:/(?P<id>[^/.,;?\n]++)(?:/(?P<param>[^/.,;?\n]++))?)?)?)?$#uD"
"#^/a\\.b/(?P<id>[^/.,;?\n]++)$#uD"
"#^/x\\+y\\*z\\?\\^\\$\\=\\!\\|$#uD"
"#^/user/(?P<name>[a-z]{2,})$#uD"
"#^/static]$#uD"
"#^/back\\d(x)$#uD"
-- method filters
"*"
"*"
"*"
"*"
"*"
"*"
"GET"
{"0":"GET","1":"POST","k":"PUT"}
"1"
"5"
-- a new route and an empty pattern
NULL
NULL
array(1) {
  ["action"]=>
  string(5) "index"
}
NULL
string(0) ""
bool(true)
NULL
NULL
array(0) {
}

Warning: Qon\Mvc\Route::matches(): The route was made from an empty pattern and matches nothing in %s on line %d
NULL
-- defaults are in place before a subclass constructor runs
array(1) {
  ["action"]=>
  string(5) "index"
}
array(0) {
}
bool(true)
string(8) "anything"
-- argument checks
TypeError: Qon\Mvc\Route::__construct(): Argument #1 ($uri) must be of type ?string, array given
TypeError: Qon\Mvc\Route::__construct(): Argument #2 ($regexMap) must be of type ?array, string given
ArgumentCountError: Qon\Mvc\Route::__construct() expects at most 3 arguments, 4 given
ArgumentCountError: Qon\Mvc\Route::matches() expects at least 1 argument, 0 given
ArgumentCountError: Qon\Mvc\Route::checkMethod() expects exactly 1 argument, 0 given
TypeError: Qon\Mvc\Route::uri(): Argument #1 ($params) must be of type ?array, string given
