--TEST--
Qon\Http\Request::getQuery/getPost: a bracketed parameter (an array) read with a sanitiser name gives the default, also through a replaced bag
--FILE--
<?php
$_GET = ["page" => ["x"], "q" => "7 items", "_url" => "/"];
$_POST = ["tags" => ["a" => ["b"]]];
$di = new Qon\Di;
$r = new Qon\Http\Request;
var_dump($r->getQuery("page", "int", 1), $r->getQuery("q", "int", 1), $r->getQuery("page"), $r->getPost("tags", "string|lower", "none"));

// A bag replaced by a subclass keeps being asked by name.
class Bag extends Qon\Arr { function getValue($key, $filters = null, $defaultValue = null, $allowEmpty = false) { return "bag:$key"; } }
class R extends Qon\Http\Request { function swap() { $this->get = new Bag(["page" => ["x"]]); } }
$s = new R;
$s->swap();
var_dump($s->getQuery("page", "int", 1));
?>
--EXPECT--
int(1)
int(7)
array(1) {
  [0]=>
  string(1) "x"
}
string(4) "none"
string(8) "bag:page"
