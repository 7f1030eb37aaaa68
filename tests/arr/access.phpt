--TEST--
Qon\Arr: keyed access, null values, integer-like keys, array and property syntax, copies
--FILE--
<?php
$a = new Qon\Arr(["n" => null, "s" => "", "z" => "0"]);
var_dump($a->get("n", "d"), $a->has("n"), $a->has("missing"), $a->get("missing", "d"));
$a->set("5", "five");
var_dump($a->has(5), $a->keys()[3]);
$a[] = "appended";
var_dump($a[""]);
var_dump($a->getValue("s", null, "d"), $a->getValue("n", null, "d"), $a->getValue("s", null, "d", true), $a->getValue("z", null, "d"));
$a->foo = "bar";
var_dump($a->foo, isset($a->foo), isset($a->nothing));
unset($a->foo);
var_dump($a->has("foo"));
// `data` is the real property: reading it from outside returns the array.
var_dump(count($a->data) === count($a));

$source = ["x" => 1, "y" => 2];
$b = new Qon\Arr($source);
$copy = $b->getData();
$b->remove("x");
var_dump(array_keys($copy), $source === ["x" => 1, "y" => 2], $b->keys());
var_dump($b->only(["y", "q"]), $b->only(["y", "q"], false));
var_dump($b->merge([]) === $b, $b->replace(["k" => 1])->get("k"), $b->clear()->count());
$c = new Qon\Arr(["p" => 1, "q" => 2]);
foreach ($c as $k => $v) echo "$k=$v ";
echo count($c), "\n";
foreach ([fn() => $c->merge(new ArrayIterator([])), fn() => $c->get([]), fn() => $c->getPath("a", null, [])] as $bad) {
    try { $bad(); } catch (TypeError $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
}
?>
--EXPECT--
NULL
bool(true)
bool(false)
string(1) "d"
bool(true)
int(5)
string(8) "appended"
string(1) "d"
string(1) "d"
string(0) ""
string(1) "0"
string(3) "bar"
bool(true)
bool(false)
bool(false)
bool(true)
array(2) {
  [0]=>
  string(1) "x"
  [1]=>
  string(1) "y"
}
bool(true)
array(1) {
  [0]=>
  string(1) "y"
}
array(1) {
  ["y"]=>
  int(2)
}
array(2) {
  ["y"]=>
  int(2)
  ["q"]=>
  NULL
}
bool(true)
int(1)
int(0)
p=1 q=2 2
TypeError: Qon\Arr::merge(): Argument #1 ($data) must be of type array, ArrayIterator given
TypeError: Qon\Arr::get(): Argument #1 ($key) must be of type ?string, array given
TypeError: Qon\Arr::getPath(): Argument #3 ($delimiter) must be of type string, array given
