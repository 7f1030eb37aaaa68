--TEST--
Qon\Mvc\Route\Parser\Std and the generator remember parsed patterns per process: results written to by the caller, refused patterns and later builds stay as a fresh parse gives them
--FILE--
<?php
$p = new Qon\Mvc\Route\Parser\Std;
$pattern = "/a/{b:\d+}[/{c}]";
$first = $p->parse($pattern);
$copy = $first;
// Writes to a result change the caller's copy only.
$first[0][1][0] = "changed";
$first[] = "more";
$again = $p->parse($pattern);
var_dump($again === $copy, $first === $copy, count($again));
// A malformed pattern is refused on every call.
for ($i = 0; $i < 2; $i++) {
    try { $p->parse("/x[/{y}"); } catch (Qon\Exception $e) { echo $e->getMessage(), "\n"; }
}
// The generator's expression of a remembered variant, written to, and asked
// for again.
class G extends Qon\Mvc\Route\DataGenerator\GroupCount {
    function build($variant) { return $this->buildRegexForRoute($variant); }
}
$g = new G;
$built = $g->build($again[1]);
$built[1]["extra"] = 1;
echo json_encode($g->build($again[1])), "\n";
// A variant that repeats a placeholder is refused every time.
$twice = $p->parse("/{a}/{a}");
for ($i = 0; $i < 2; $i++) {
    try { $g->build($twice[0]); } catch (Qon\Exception $e) { echo $e->getMessage(), "\n"; }
}
// Collectors built one after the other give the same data.
$data = [];
for ($i = 0; $i < 2; $i++) {
    $c = new Qon\Mvc\Route\Collector;
    $c->addRoute(["GET", "POST"], $pattern, "h");
    $data[] = $c->getData();
}
var_dump($data[0] === $data[1]);
echo json_encode($data[0][1]["POST"][0]["regex"]), "\n";
?>
--EXPECT--
bool(true)
bool(false)
int(2)
Number of opening '[' and closing ']' does not match
Number of opening '[' and closing ']' does not match
["\/a\/(\\d+)\/([^\/]+)",{"b":"b","c":"c"}]
Cannot use the same placeholder 'a' twice
Cannot use the same placeholder 'a' twice
bool(true)
"~^(?|\/a\/(\\d+)|\/a\/(\\d+)\/([^\/]+))$~"
