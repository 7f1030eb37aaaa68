--TEST--
Qon\Arr::toArray: containers holding themselves stay objects, deep trees convert, iterators and overrides
--FILE--
<?php
echo "-- a container registered in itself\n";
$di = new Qon\Di();
$di->set("di", $di);
$di->set("conf", new Qon\Config(["up" => ["x" => 1]]));
$out = $di->toArray();
var_dump($out["di"] === $di, $out["conf"]);

echo "-- two containers holding each other, through an application's toArray\n";
class Mine extends Qon\Arr {
    function toArray(): array { return ["mine" => parent::toArray()]; }
}
$a = new Mine();
$b = new Qon\Arr(["a" => $a]);
$a->set("b", $b)->set("self", $a);
$out = $a->toArray();
var_dump($out["mine"]["b"]["a"] === $a, $out["mine"]["self"] === $a);
// the same object met twice side by side is converted both times
$leaf = new Qon\Arr(["v" => 1]);
var_dump((new Qon\Arr(["p" => $leaf, "q" => $leaf]))->toArray());

echo "-- a 20,000-deep configuration\n";
$tree = [];
$cur = &$tree;
for ($i = 0; $i < 20000; $i++) { $cur["k"] = []; $cur = &$cur["k"]; }
$cur = ["end" => "leaf"];
unset($cur);
$config = new Qon\Config($tree);
unset($tree);
$out = $config->toArray();
$depth = 0;
while (is_array($out) && isset($out["k"])) { $out = $out["k"]; $depth++; }
var_dump($depth, $out);

echo "-- getData as an Iterator, and an exception from a nested getData\n";
class Listed extends Qon\Arr {
    function getData() { return new ArrayIterator(["n" => new Qon\Arr(["x" => 2]), "s" => "t"]); }
}
var_dump((new Listed())->toArray());
class Broken extends Qon\Arr {
    function getData() { throw new RuntimeException("no data"); }
}
$holder = new Qon\Arr(["ok" => new Qon\Arr(), "bad" => new Broken()]);
try { $holder->toArray(); } catch (RuntimeException $e) { echo $e->getMessage(), "\n"; }
// nothing is left marked as under way: the same objects convert again
$holder->remove("bad");
var_dump($holder->toArray());
?>
--EXPECT--
-- a container registered in itself
bool(true)
array(1) {
  ["up"]=>
  array(1) {
    ["x"]=>
    int(1)
  }
}
-- two containers holding each other, through an application's toArray
bool(true)
bool(true)
array(2) {
  ["p"]=>
  array(1) {
    ["v"]=>
    int(1)
  }
  ["q"]=>
  array(1) {
    ["v"]=>
    int(1)
  }
}
-- a 20,000-deep configuration
int(20000)
array(1) {
  ["end"]=>
  string(4) "leaf"
}
-- getData as an Iterator, and an exception from a nested getData
array(2) {
  ["n"]=>
  array(1) {
    ["x"]=>
    int(2)
  }
  ["s"]=>
  string(1) "t"
}
no data
array(1) {
  ["ok"]=>
  array(0) {
  }
}
