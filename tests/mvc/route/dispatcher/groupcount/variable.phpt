--TEST--
Qon\Mvc\Route\Dispatcher\GroupCount::dispatchVariableRoute: the first matching chunk decides; subclasses replace the matcher; malformed chunks and failing matches
--FILE--
<?php
$c = new Qon\Mvc\Route\Collector;
$c->addRoute("GET", "/users", "list");
for ($i = 0; $i < 30; $i++) $c->addRoute("GET", "/r$i/{a}[/{b}]", "r$i");
$c->addRoute("GET", "/{slug:users|about}/{n:\d+}", "slug");
$d = new Qon\Mvc\Route\Dispatcher\GroupCount($c->getData());
foreach (["/r0/x", "/r0/x/y", "/r29/x/y", "/users/5", "/r30/x"] as $uri) echo "$uri ", json_encode($d->dispatch("GET", $uri)), "\n";
// A POST for a URI that a static GET route and a variable GET route both take.
$c2 = new Qon\Mvc\Route\Collector;
$c2->addRoute("GET", "/fixed", "s")->addRoute("GET", "/{any}", "v");
$d2 = new Qon\Mvc\Route\Dispatcher\GroupCount($c2->getData());
echo json_encode($d2->dispatch("POST", "/fixed")), "\n";

// Chunks of other shapes: an option that reaches later alternatives, an
// optional literal, an escaped metacharacter, a class; a quick look at the
// literal text must never drop a chunk that PCRE would match.
$o = new Qon\Mvc\Route\Dispatcher\GroupCount([[], ["GET" => [
    ["regex" => "~^(?|/x(?i)|/B())$~", "routeMap" => [1 => ["x", []], 2 => ["b", []]]],
    ["regex" => "~^(?|/ab?c|/d\\.?e())$~", "routeMap" => [1 => ["ac", []], 2 => ["de", []]]],
    ["regex" => "~^(?|[/]f|/g\\|h())$~", "routeMap" => [1 => ["f", []], 2 => ["gh", []]]],
]]]);
echo json_encode(array_map(fn($u) => $o->dispatch("GET", $u)[1] ?? null, ["/b", "/ac", "/abc", "/de", "/d.e", "/f", "/g|h", "/g"])), "\n";

echo "-- a matcher of its own\n";
class Tracing extends Qon\Mvc\Route\Dispatcher\GroupCount {
    protected function dispatchVariableRoute($routeData, $uri) {
        echo "  ", count($routeData), " chunks for $uri\n";
        return $uri === "/magic" ? [1, "magic", []] : parent::dispatchVariableRoute($routeData, $uri);
    }
}
$t = new Tracing($c->getData());
echo json_encode($t->dispatch("GET", "/magic")), "\n", json_encode($t->dispatch("POST", "/r1/x")), "\n";
class ListMatcher extends Qon\Mvc\Route\Dispatcher\Regex {
    protected function dispatchVariableRoute($routeData, $uri) { return $routeData === $uri ? [1, "mine", ["u" => $uri]] : ["1"]; }
}
$l = new ListMatcher;
$l->setData([[], ["GET" => "/x", "PUT" => "/y"]]);
echo json_encode([$l->dispatch("GET", "/x"), $l->dispatch("GET", "/y"), $l->dispatch("GET", "/z")]), "\n";

echo "-- malformed chunks\n";
set_error_handler(function ($no, $message) { echo "  warning: $message\n"; return true; });
$m = new Qon\Mvc\Route\Dispatcher\GroupCount([[], ["GET" => [
    ["regex" => 5, "routeMap" => []],
    ["regex" => "~(~", "routeMap" => []],
    ["routeMap" => []],
    ["regex" => "~^/a$~", "routeMap" => [1 => ["h", []]]],
]]]);
echo json_encode($m->dispatch("GET", "/a")), "\n";
$m->setVariableRouteData(["GET" => [["regex" => "~^/(b)$~", "routeMap" => [2 => ["h", ["x", "y"]]]]]]);
echo json_encode($m->dispatch("GET", "/b")), "\n";
$m->setVariableRouteData(["GET" => [["regex" => "~^/(c)$~", "routeMap" => [2 => ["h", 7]]]]]);
try { $m->dispatch("GET", "/c"); } catch (Exception $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
$m->setVariableRouteData(["GET" => "chunks"]);
try { $m->dispatch("GET", "/c"); } catch (Exception $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
restore_error_handler();

echo "-- a match that fails\n";
// Catastrophic backtracking stops PCRE at its limit: that is reported
// rather than taken as no match, which would hand the URI to a later chunk.
ini_set("pcre.backtrack_limit", "1000");
ini_set("pcre.jit", "0");
$f = new Qon\Mvc\Route\Dispatcher\GroupCount([[], ["GET" => [
    ["regex" => "~^(?|/((?:a|a)*)[bc])$~", "routeMap" => [2 => ["slow", ["x"]]]],
    ["regex" => "~^(?|/(.*))$~", "routeMap" => [2 => ["catch-all", ["x"]]]],
]]]);
try { $f->dispatch("GET", "/" . str_repeat("a", 30)); } catch (Qon\Exception $e) { echo $e->getMessage(), "\n"; }
?>
--EXPECT--
/r0/x [1,"r0",{"a":"x"}]
/r0/x/y [1,"r0",{"a":"x","b":"y"}]
/r29/x/y [1,"r29",{"a":"x","b":"y"}]
/users/5 [1,"slug",{"slug":"users","n":"5"}]
/r30/x [0]
[2,["GET","GET"]]
["b","ac","ac","de","de","f","gh",null]
-- a matcher of its own
  6 chunks for /magic
[1,"magic",[]]
  6 chunks for /r1/x
[2,["GET"]]
[[1,"mine",{"u":"\/x"}],[2,["PUT"]],[0]]
-- malformed chunks
  warning: preg_match(): Argument #1 ($pattern) must be of type string, int given
  warning: Qon\Mvc\Route\Dispatcher\GroupCount::dispatchVariableRoute(): Compilation failed: missing closing parenthesis at offset 1
  warning: Undefined index: regex
  warning: preg_match(): Argument #1 ($pattern) must be of type string, null given
[1,"h",[]]
  warning: Undefined index: 2
[1,"h",{"x":"b","y":null}]
Exception: The argument is not initialized or iterable()
Exception: The argument is not initialized or iterable()
-- a match that fails
Unable to match the URI /aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa against the routes: match limit exceeded
