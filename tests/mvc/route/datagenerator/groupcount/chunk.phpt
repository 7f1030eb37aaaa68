--TEST--
Qon\Mvc\Route\DataGenerator\GroupCount::processChunk: one branch-reset expression padded so that the match size names the route; text other than ASCII is kept as it is
--FILE--
<?php
$g = new Qon\Mvc\Route\DataGenerator\GroupCount;
$route = fn($regex, $vars, $h) => new Qon\Mvc\FastRoute("GET", $h, $regex, array_combine($vars, $vars));
// The worked example: A (one placeholder), B (two), C (one).
echo json_encode($g->processChunk([
    "/a/([^/]+)" => $route("/a/([^/]+)", ["x"], "A"),
    "/b/([^/]+)/([^/]+)" => $route("/b/([^/]+)/([^/]+)", ["x", "y"], "B"),
    "/c/([^/]+)" => $route("/c/([^/]+)", ["x"], "C"),
]), JSON_UNESCAPED_SLASHES), "\n";
echo json_encode($g->processChunk([])), "\n";

echo "-- UTF-8 text in routes\n";
$c = new Qon\Mvc\Route\Collector;
$c->addRoute("GET", "/café/{id:\d+}", "variable")->addRoute("GET", "/café", "static")->addRoute("GET", "/\xE9/{x}", "latin1");
$data = $c->getData();
var_dump(str_contains($data[1]["GET"][0]["regex"], "/café/"), str_contains($data[1]["GET"][0]["regex"], "/\xE9/"));
$d = new Qon\Mvc\Route\Dispatcher\GroupCount($data);
foreach (["/café", "/café/7", "/\xE9/x", "/\xC3\xA9/x"] as $uri) {
    echo bin2hex($uri), " ", json_encode($d->dispatch("GET", $uri)), "\n";
}
// No dollar-end-only mode: the final anchor matches before one trailing newline.
echo json_encode($d->dispatch("GET", "/café/7\n")), "\n";
?>
--EXPECT--
{"regex":"~^(?|/a/([^/]+)|/b/([^/]+)/([^/]+)|/c/([^/]+)()())$~","routeMap":{"2":["A",{"x":"x"}],"3":["B",{"x":"x","y":"y"}],"4":["C",{"x":"x"}]}}
{"regex":"~^(?|)$~","routeMap":[]}
-- UTF-8 text in routes
bool(true)
bool(true)
2f636166c3a9 [1,"static",[]]
2f636166c3a92f37 [1,"variable",{"id":"7"}]
2fe92f78 [1,"latin1",{"x":"x"}]
2fc3a92f78 [0]
[1,"variable",{"id":"7"}]
