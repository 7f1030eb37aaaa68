--TEST--
Qon\Arr::getPath: whole keys, trimming, integer segments, wildcards, delimiters, defaults
--FILE--
<?php
$a = new Qon\Arr([
    "a.b" => "literal",
    "a" => ["b" => "walked", "s" => "text"],
    "list" => [["name" => "first"], "skip", ["name" => ""], ["name" => "third"]],
    "n" => [7 => "seven", PHP_INT_MAX => "max", "99999999999999999999" => "beyond"],
    "users" => [["email" => "x@y"], ["email" => null], ["email" => "z@w"]],
    "deep" => [["tags" => [["t" => 1], ["t" => 2]]], ["tags" => [["t" => 3]]]],
    "e" => [["" => "empty-key"]],
]);
$cases = [
    ["a.b"], ["{a.b}"], [".a.b. "], ["a/b", null, "/"], [["a", "b"]], ["a.b.*"],
    ["list.0.name"], ["n.007"], ["n.9223372036854775807"], ["n.99999999999999999999"], ["list.*.name"], ["users.*.email", "none"], ["a.*.x", "none"],
    ["deep.*.tags.*.t"], ["a.s.x", "def"], [["list", "*"], "def"], [["e", "*"]], ["missing", "def"], [1.5, "def"],
];
foreach ($cases as $case) {
    echo json_encode($case), " => ", json_encode(@$a->getPath(...$case)), "\n";
}
$a->getPath(true, "w");
class Bad extends Qon\Arr { public function getData() { return "scalar"; } }
try { (new Bad)->getPath("*.x"); } catch (Exception $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
try { (new Bad)->toArray(); } catch (Exception $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
class Item { function toArray() { return ["item"]; } }
var_dump((new Qon\Arr(["i" => new Item, "o" => new stdClass, "n" => [new Item]]))->toArray());
?>
--EXPECTF--
["a.b"] => "literal"
["{a.b}"] => "walked"
[".a.b. "] => "walked"
["a\/b",null,"\/"] => "walked"
[["a","b"]] => "walked"
["a.b.*"] => "walked"
["list.0.name"] => "first"
["n.007"] => "seven"
["n.9223372036854775807"] => "max"
["n.99999999999999999999"] => "beyond"
["list.*.name"] => ["first","third"]
["users.*.email","none"] => ["x@y","z@w"]
["a.*.x","none"] => "none"
["deep.*.tags.*.t"] => [[1,2],[3]]
["a.s.x","def"] => "def"
[["list","*"],"def"] => "def"
[["e","*"]] => ["empty-key"]
["missing","def"] => "def"
[1.5,"def"] => "def"

Warning: The key should be either a string or an integer in %s on line %d
Exception: The argument is not initialized or iterable()
Exception: The argument is not initialized or iterable()
array(3) {
  ["i"]=>
  array(1) {
    [0]=>
    string(4) "item"
  }
  ["o"]=>
  object(stdClass)#%d (0) {
  }
  ["n"]=>
  array(1) {
    [0]=>
    object(Item)#%d (0) {
    }
  }
}
