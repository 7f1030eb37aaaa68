--TEST--
Qon\Arr: getData copies, only, merge/replace/clear, iteration, writes to objects made empty, and argument types
--FILE--
<?php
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
// Objects made without an array start from the same empty table: every
// way of writing gives the object a table of its own.
$empties = [new Qon\Arr, new Qon\Arr, new Qon\Arr, new Qon\Arr, new Qon\Arr];
$empties[0]->set("s", 1);
$empties[1]["o"] = 2;
$empties[2]->m = 3;
$empties[3]->merge(["g" => 4]);
echo json_encode(array_map(fn($e) => $e->getData(), $empties)), " ", json_encode((new Qon\Arr)->getData()), "\n";
foreach ([fn() => $c->merge(new ArrayIterator([])), fn() => $c->get([]), fn() => $c->getPath("a", null, [])] as $bad) {
    try { $bad(); } catch (TypeError $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
}
?>
--EXPECT--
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
[{"s":1},{"o":2},{"m":3},{"g":4},[]] []
TypeError: Qon\Arr::merge(): Argument #1 ($data) must be of type array, ArrayIterator given
TypeError: Qon\Arr::get(): Argument #1 ($key) must be of type ?string, array given
TypeError: Qon\Arr::getPath(): Argument #3 ($delimiter) must be of type string, array given
