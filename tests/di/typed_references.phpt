--TEST--
Qon\Di writes honour a typed property bound by reference to its data and hook table
--FILE--
<?php
class Holder { public int $n = 5; public ?array $list = null; }
class BoundDi extends Qon\Di {
    function bind(Holder $h, $field, $what) { $this->$what = &$h->$field; }
}
$cases = [
    "set" => fn (BoundDi $di) => $di->set("s", new stdClass()),
    "array syntax" => function (BoundDi $di) { $di["s"] = new stdClass(); },
    "hook" => fn (BoundDi $di) => $di->hook("x", "trim"),
];
foreach ($cases as $label => $case) {
    foreach (["data", "hooks"] as $what) {
        $h = new Holder();
        $di = new BoundDi();
        $di->bind($h, "n", $what);
        try { $case($di); echo "$label on $what: stored\n"; } catch (TypeError $e) { echo "$label on $what: ", $e->getMessage(), "\n"; }
        var_dump($h->n);
    }
}
// a nullable array property takes the table
$h = new Holder();
$di = new BoundDi();
$di->bind($h, "list", "hooks");
$di->hook("x", "trim");
var_dump(array_keys($h->list));
?>
--EXPECT--
set on data: Cannot assign array to reference held by property Holder::$n of type int
int(5)
set on hooks: stored
int(5)
array syntax on data: Cannot assign array to reference held by property Holder::$n of type int
int(5)
array syntax on hooks: stored
int(5)
hook on data: stored
int(5)
hook on hooks: Cannot assign array to reference held by property Holder::$n of type int
int(5)
array(1) {
  [0]=>
  string(1) "x"
}
