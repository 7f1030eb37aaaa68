--TEST--
Qon\Mvc\Route: a pattern's expression is the same whether it is compiled first, again, with a map of its own, or with a map a subclass declares
--FILE--
<?php
use Qon\Mvc\Route;
$regex = fn(Route $r) => (new ReflectionProperty(Route::class, "routeRegex"))->getValue($r);
class IdRoute extends Route { protected $regexMap = ["id" => "\d+"]; }

// The same text, in turns without a map and with one: each expression
// follows its own map, never the one compiled before it.
$pattern = "/item/{id}";
$rows = [
    [null, new Route($pattern)],
    [["id" => "\d+"], new Route($pattern, ["id" => "\d+"])],
    [null, new Route($pattern, [])],
    ["subclass", new IdRoute($pattern)],
    [null, new Route(str_repeat($pattern, 1))],
];
foreach ($rows as [$map, $r]) echo json_encode($map), " ", json_encode($regex($r), JSON_UNESCAPED_SLASHES), "\n";

// The expression is an ordinary value of the object: matching, and a
// string changed after reading it, leave the next route's alone.
$r = new Route($pattern);
$copy = $regex($r);
$copy .= "changed";
var_dump((new Route($pattern))->matches("/item/7")["id"], $regex(new Route($pattern)) === $regex($r));
var_dump((new IdRoute($pattern))->matches("/item/x"), (new Route($pattern))->matches("/item/x")["id"]);
?>
--EXPECT--
null "#^/item/(?P<id>[^/.,;?\n]++)$#uD"
{"id":"\\d+"} "#^/item/(?P<id>\\d+)$#uD"
null "#^/item/(?P<id>[^/.,;?\n]++)$#uD"
"subclass" "#^/item/(?P<id>\\d+)$#uD"
null "#^/item/(?P<id>[^/.,;?\n]++)$#uD"
string(1) "7"
bool(true)
NULL
string(1) "x"
