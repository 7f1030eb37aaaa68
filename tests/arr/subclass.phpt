--TEST--
Qon\Arr: a PHP subclass overriding get/set/has/getData changes every operation built on them
--FILE--
<?php
class Upper extends Qon\Arr {
    public $real = "property";
    public function get(?string $key, $defaultValue = null) { return strtoupper((string) parent::get($key, $defaultValue)); }
    public function set(?string $key, $value) { return parent::set($key, "<$value>"); }
    public function has(?string $key): bool { return $key !== "hidden" && parent::has($key); }
    public function getData() { return parent::getData() + ["extra" => "e"]; }
}
$u = new Upper(["a" => "x", "hidden" => "h"]);
var_dump($u["a"], $u->a, $u->getValue("a"), isset($u["hidden"]), $u->only(["a", "hidden"]));
$u["b"] = "y"; $u->c = "z"; $u->merge(["d" => "w"]);
var_dump($u->real, $u->keys(), count($u), $u->all()["extra"], iterator_to_array($u)["b"], $u->getPath("extra"));
$u->real = "changed";
var_dump($u->real, $u->has("real"));
?>
--EXPECT--
string(1) "X"
string(1) "X"
string(1) "X"
bool(false)
array(1) {
  ["a"]=>
  string(1) "X"
}
string(8) "property"
array(6) {
  [0]=>
  string(1) "a"
  [1]=>
  string(6) "hidden"
  [2]=>
  string(1) "b"
  [3]=>
  string(1) "c"
  [4]=>
  string(1) "d"
  [5]=>
  string(5) "extra"
}
int(6)
string(1) "e"
string(3) "<y>"
string(1) "e"
string(7) "changed"
bool(false)
