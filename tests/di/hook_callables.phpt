--TEST--
Qon\Di: applyHook calls every form of callable with the same positional arguments
--FILE--
<?php
class Handlers {
    public static function stat($a, $b) { echo "static $a $b\n"; }
    public function __call($name, $args) { echo "__call $name ", implode(" ", $args), "\n"; }
    public function __invoke($a) { echo "invoke $a\n"; }
}
class Locked {
    private function secret() { echo "secret\n"; }
    public function register(Qon\Di $di) { $di->hook("locked", [$this, "secret"]); }
}
function by_ref(&$a) { $a = "changed"; echo "by_ref $a\n"; }

$di = new Qon\Di();
$h = new Handlers();
$args = ["x" => "one", "y" => "two"];
$di->hook("h", "Handlers::stat")->hook("h", [$h, "missing"])->hook("h", $h)->hook("h", "by_ref");
$di->applyHook("h", $args);
var_dump($args["x"]);

// A reference in args reaches a by-reference parameter as that reference.
$value = "original";
$di->hook("ref", "by_ref")->applyHook("ref", [&$value]);
var_dump($value);

// Registered from inside the class, the private method cannot be called
// from here: a warning, the rest is skipped, and the result is null.
(new Locked())->register($di);
$di->hook("locked", fn() => print("never\n"));
var_dump($di->applyHook("locked", $args));
?>
--EXPECTF--
static one two
__call missing one two
invoke one

Warning: by_ref(): Argument #1 ($a) must be passed by reference, value given in %s on line %d
by_ref changed
string(3) "one"
by_ref changed
string(7) "changed"

Warning: cannot access private method Locked::secret() in %s on line %d
NULL
