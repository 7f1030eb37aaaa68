--TEST--
Qon\Di: construction by reflection and constructor autowiring
--FILE--
<?php
class Dep { public static int $made = 0; public function __construct() { self::$made++; } }
class NoCtor {}
class Typed { public array $got; public function __construct(Dep $dep, $second = "default") { $this->got = func_get_args(); } }
class Skips { public function __construct(public $a, public $b = "b-default", public ?Dep $c = null, public $d = "d-default") {} }
class Nested { public function __construct(public Typed $typed, public int $n = 3) {} }
class Needy { public function __construct($required) {} }
class Container { public function __construct(public Qon\Di $di, public $extra = null) {} }
class Union { public function __construct(int|string $x) {} }
class Missing { public function __construct(NoSuchType $x) {} }
class Hidden { private function __construct() {} public static function make() { return new self(); } }
class MyDi extends Qon\Di {}

$di = new Qon\Di();
$show = function ($value) {
    if (!is_object($value)) return var_export($value, true);
    $parts = [];
    foreach ((array) $value as $k => $v) $parts[] = "$k=" . (is_object($v) ? get_class($v) : (is_array($v) ? json_encode(array_map(fn($x) => is_object($x) ? get_class($x) : $x, $v)) : var_export($v, true)));
    return get_class($value) . "(" . implode(", ", $parts) . ")";
};
$cases = [
    ["NoCtor", []],
    ["Typed", []],
    ["Typed", ["second" => "two"]],
    ["Skips", ["first"]],
    ["Skips", ["first", "c" => null]],
    ["Skips", ["d" => "named d", 0 => "first"]],
    ["Skips", ["a" => "named", 0 => "positional wins"]],
    ["Skips", ["first", 3 => "fourth"]],
    ["Nested", []],
    ["Nested", ["n" => 9]],
    [fn(...$args) => implode("+", $args), ["x" => 1, 2, "y" => 3]],
];
foreach ($cases as [$service, $parameters]) {
    echo is_string($service) ? $service : "closure", " ", json_encode($parameters), " => ", $show($di->build($service, $parameters)), "\n";
}
echo "Dep built ", Dep::$made, " times\n";

// A registered service of the class is not used: autowiring builds anew.
$registered = $di->set("dep", "Dep");
var_dump($di->build("Typed")->got[0] !== $registered);

echo "-- a container parameter gets the building container\n";
$c = $di->build("Container");
var_dump($c->di === $di, Qon\Di::fetch() === $di, count($di->getData()));
$my = new MyDi();
var_dump($my->build("Container")->di === $my);
$again = new Qon\Di();
var_dump($again->get("holder", "Container")->di === $again);

echo "-- resolveNonClass and getDependencies\n";
$params = (new ReflectionClass("Skips"))->getConstructor()->getParameters();
var_dump($di->resolveNonClass($params[1]), count($di->getDependencies($params, ["a" => null])));

echo "-- failures\n";
foreach ([
    fn() => $di->build("Needy"),
    fn() => $di->build("Needy", ["other" => 1]),
    fn() => $di->build("Union"),
    fn() => $di->build("Missing"),
    fn() => $di->build("NoSuchClass"),
    fn() => $di->build("Hidden"),
    fn() => $di->build(new NoCtor()),
    fn() => $di->build("Skips", ["first", 5 => "beyond"]),
    fn() => $di->resolveNonClass($params[0]),
    fn() => $di->build(["NoCtor"]),
] as $i => $fail) {
    try {
        $r = $fail();
        echo "$i: ", $show($r), "\n";
    } catch (Throwable $e) {
        echo "$i: ", get_class($e), ": ", $e->getMessage(), "\n";
    }
}
?>
--EXPECTF--
NoCtor [] => NoCtor()
Typed [] => Typed(got=["Dep"])
Typed {"second":"two"} => Typed(got=["Dep","two"])
Skips ["first"] => Skips(a='first', b='b-default', c=Dep, d='d-default')
Skips {"0":"first","c":null} => Skips(a='first', b='b-default', c=NULL, d='d-default')
Skips {"d":"named d","0":"first"} => Skips(a='first', b='b-default', c=Dep, d='named d')
Skips {"a":"named","0":"positional wins"} => Skips(a='positional wins', b='b-default', c=Dep, d='d-default')
Skips {"0":"first","3":"fourth"} => Skips(a='first', b='b-default', c=Dep, d='fourth')
Nested [] => Nested(typed=Typed, n=3)
Nested {"n":9} => Nested(typed=Typed, n=9)
closure {"x":1,"0":2,"y":3} => '1+2+3'
Dep built 8 times
bool(true)
-- a container parameter gets the building container
bool(true)
bool(true)
int(1)
bool(true)
bool(true)
-- resolveNonClass and getDependencies
string(9) "b-default"
int(2)
-- failures
0: Qon\Exception: Unresolvable dependency resolving 'Parameter #0 [ <required> $required ]' in class 'Needy'
1: Qon\Exception: Unresolvable dependency resolving 'Parameter #0 [ <required> $required ]' in class 'Needy'
2: %s: Call to undefined method ReflectionUnionType::isbuiltin()
3: ReflectionException: Class "NoSuchType" does not exist
4: ReflectionException: Class "NoSuchClass" does not exist
5: Qon\Exception: Service 'Hidden' is not instantiable
6: RuntimeException: Invalid class name

Notice: Undefined index: 5 in %s on line %d

Notice: Trying to get property 'name' of non-object in %s on line %d
7: Skips(a='first', b='b-default', c=Dep, d='d-default')
8: Qon\Exception: Unresolvable dependency resolving 'Parameter #0 [ <required> $a ]' in class 'Skips'
9: TypeError: ReflectionClass::__construct(): Argument #1 ($objectOrClass) must be of type object|string, array given
