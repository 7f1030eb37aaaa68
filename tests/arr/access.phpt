--TEST--
Qon\Arr: keyed access, null values, integer-like keys, array and property syntax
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
