--TEST--
Qon\Mvc\Route\DataGenerator\Regex: chunk sizes, group keys, and every step called by name so subclasses can replace it
--FILE--
<?php
class Sizes extends Qon\Mvc\Route\DataGenerator\GroupCount {
    function size($n) { return $this->computeChunkSize($n); }
}
$s = new Sizes;
foreach ([1, 14, 15, 24, 25, 35, 100, 101, 105] as $n) {
    $g = new Qon\Mvc\Route\DataGenerator\GroupCount;
    // Routes with 1, 2 or 3 placeholders in turn.
    for ($i = 0; $i < $n; $i++) {
        $data = ["/r$i"];
        for ($k = 0; $k <= $i % 3; $k++) array_push($data, "/", ["p$k", "[^/]+"]);
        $g->addRoute("GET", $data, $i);
    }
    $chunks = $g->getData()[1]["GET"];
    $keys = implode(",", array_keys($chunks[0]["routeMap"]));
    echo str_pad($n, 4), var_export($s->size($n), true), "  ", implode(" ", array_map(fn($c) => count($c["routeMap"]), $chunks)),
         $n <= 15 ? "  keys $keys" : "", "\n";
}
// The combined expressions pick the right route in any chunk; a route
// given too few segments is not found.
$d = new Qon\Mvc\Route\Dispatcher\GroupCount($g->getData());
echo json_encode([$d->dispatch("GET", "/r9/a"), $d->dispatch("GET", "/r104/a/b/c"), $d->dispatch("GET", "/r50/a/b/c"), $d->dispatch("GET", "/r50/a")]), "\n";

echo "-- overrides\n";
class Custom extends Qon\Mvc\Route\DataGenerator\GroupCount {
    protected function getApproxChunkSize() { return 2; }
    protected function isStaticRoute($routeData) { echo "isStaticRoute\n"; return parent::isStaticRoute($routeData); }
    protected function addStaticRoute($m, $d, $h) { echo "addStaticRoute $m\n"; parent::addStaticRoute($m, $d, strtoupper($h)); }
    protected function buildRegexForRoute($d) { [$re, $vars] = parent::buildRegexForRoute($d); return ["$re/?", $vars]; }
    public function processChunk($map) { $entry = parent::processChunk($map); $entry["count"] = count($map); return $entry; }
}
$c = new Custom;
$c->addRoute("GET", ["/home"], "home");
foreach (["a", "b", "c"] as $x) $c->addRoute("GET", ["/$x/", ["id", "\d+"]], $x);
echo json_encode($c->getData()), "\n";
class NoChunks extends Qon\Mvc\Route\DataGenerator\Regex {
    protected function getApproxChunkSize() { return 0; }
    protected function processChunk($map) { return []; }
}
$n = new NoChunks;
$n->addRoute("GET", ["/", ["a", "x"]], 1);
try { $n->getData(); } catch (DivisionByZeroError $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
?>
--EXPECT--
1   1.0  1  keys 2
14  14.0  14  keys 2,3,4,5,6,7,8,9,10,11,12,13,14,15
15  8.0  8 7  keys 2,3,4,5,6,7,8,9
24  12.0  12 12
25  9.0  9 9 7
35  9.0  9 9 9 8
100 10.0  10 10 10 10 10 10 10 10 10 10
101 11.0  11 11 11 11 11 11 11 11 11 2
105 10.0  10 10 10 10 10 10 10 10 10 10 5
[[1,9,{"p0":"a"}],[1,104,{"p0":"a","p1":"b","p2":"c"}],[1,50,{"p0":"a","p1":"b","p2":"c"}],[0]]
-- overrides
isStaticRoute
addStaticRoute GET
isStaticRoute
isStaticRoute
isStaticRoute
[{"GET":{"\/home":"HOME"}},{"GET":[{"regex":"~^(?|\/a\/(\\d+)\/?|\/b\/(\\d+)\/?())$~","routeMap":{"2":["a",{"id":"id"}],"3":["b",{"id":"id"}]},"count":2},{"regex":"~^(?|\/c\/(\\d+)\/?)$~","routeMap":{"2":["c",{"id":"id"}]},"count":1}]}]
DivisionByZeroError: Division by zero
