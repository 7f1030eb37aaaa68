--TEST--
Qon\Arr writes honour a typed property bound by reference to their arrays
--FILE--
<?php
class Holder { public int $n = 5; public array $list = ["kept" => 1]; }
class Bound extends Qon\Arr {
    function __construct(Holder $h, $field, ...$args) {
        $this->data = &$h->$field;
        if ($args) parent::__construct(...$args);
    }
}
function attempt($label, callable $f, Holder $h) {
    try { $f(); echo "$label: stored\n"; } catch (TypeError $e) { echo "$label: ", $e->getMessage(), "\n"; }
    echo "  n = ", json_encode($h->n), ", list = ", json_encode($h->list), "\n";
}
$cases = [
    "constructor" => fn (Holder $h) => new Bound($h, "n", ["a" => 1]),
    "setData" => fn (Holder $h) => (new Bound($h, "n"))->setData(["a" => 1]),
    "clear" => fn (Holder $h) => (new Bound($h, "n"))->clear(),
    "set" => fn (Holder $h) => (new Bound($h, "n"))->set("a", 1),
    "offset" => function (Holder $h) { $a = new Bound($h, "n"); $a["a"] = 1; },
];
foreach ($cases as $label => $case) {
    $h = new Holder();
    attempt($label, fn () => $case($h), $h);
}
echo "-- an array-typed property takes the writes\n";
$h = new Holder();
attempt("set", fn () => (new Bound($h, "list"))->set("a", 2), $h);
attempt("setData", fn () => (new Bound($h, "list"))->setData(["b" => 3]), $h);
?>
--EXPECT--
constructor: Cannot assign array to reference held by property Holder::$n of type int
  n = 5, list = {"kept":1}
setData: Cannot assign array to reference held by property Holder::$n of type int
  n = 5, list = {"kept":1}
clear: Cannot assign array to reference held by property Holder::$n of type int
  n = 5, list = {"kept":1}
set: Cannot assign array to reference held by property Holder::$n of type int
  n = 5, list = {"kept":1}
offset: Cannot assign array to reference held by property Holder::$n of type int
  n = 5, list = {"kept":1}
-- an array-typed property takes the writes
set: stored
  n = 5, list = {"kept":1,"a":2}
setData: stored
  n = 5, list = {"b":3}
