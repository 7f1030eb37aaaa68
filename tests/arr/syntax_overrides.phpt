--TEST--
Qon\Arr: array and property syntax reach every method a subclass overrides, at each step of the chain
--FILE--
<?php
// Each class overrides one method and logs it; the syntax must reach it.
trait Logs { public static $log = []; }
class OffsetGet extends Qon\Arr { use Logs; function offsetGet($o): mixed { self::$log[] = "offsetGet"; return parent::offsetGet($o); } }
class OffsetSet extends Qon\Arr { use Logs; function offsetSet($o, $v): void { self::$log[] = "offsetSet"; parent::offsetSet($o, $v); } }
class OffsetExists extends Qon\Arr { use Logs; function offsetExists($o): bool { self::$log[] = "offsetExists"; return parent::offsetExists($o); } }
class Get extends Qon\Arr { use Logs; function get(?string $k, $d = null) { self::$log[] = "get($k)"; return parent::get($k, $d); } }
class Set extends Qon\Arr { use Logs; function set(?string $k, $v) { self::$log[] = "set($k)"; return parent::set($k, $v); } }
class Has extends Qon\Arr { use Logs; function has(?string $k): bool { self::$log[] = "has($k)"; return parent::has($k); } }
class MagicGet extends Qon\Arr { use Logs; function __get($k) { self::$log[] = "__get($k)"; return parent::__get($k); } }
class MagicSet extends Qon\Arr { use Logs; function __set(?string $k, $v): void { self::$log[] = "__set($k)"; parent::__set($k, $v); } }
// A get that reads the property of the same name meets the engine's guard,
// as in any class with __get, instead of coming back to itself.
class Reentrant extends Qon\Arr { use Logs; function get(?string $k, $d = null) { self::$log[] = "get($k)"; return @$this->$k ?? "guarded"; } }

$cases = [
    [OffsetGet::class, fn($a) => $a["k"]],
    [OffsetSet::class, function ($a) { $a["n"] = 2; return $a->getData()["n"]; }],
    [OffsetExists::class, fn($a) => [isset($a["k"]), $a["x"] ?? "none"]],
    [Get::class, fn($a) => [$a["k"], $a->k, empty($a["k"]), $a[5] ?? "none"]],
    [Set::class, function ($a) { $a["n"] = 2; $a->m = 3; $a[] = 4; return count($a); }],
    [Has::class, fn($a) => [isset($a["k"]), empty($a["k"]), $a["x"] ?? "none"]],
    [MagicGet::class, fn($a) => $a->k],
    [MagicSet::class, function ($a) { $a->n = 2; return $a->getData()["n"]; }],
    [Reentrant::class, fn($a) => [$a->k, $a["k"]]],
];
foreach ($cases as [$class, $run]) {
    $class::$log = [];
    $result = $run(new $class(["k" => 1]));
    echo str_pad($class, 13), json_encode($result), "  ", implode(" ", $class::$log), "\n";
}
?>
--EXPECT--
OffsetGet    1  offsetGet
OffsetSet    2  offsetSet
OffsetExists [true,"none"]  offsetExists offsetExists
Get          [1,1,false,"none"]  get(k) get(k) get(k)
Set          4  set(n) set(m) set()
Has          [true,false,"none"]  has(k) has(k) has(x)
MagicGet     1  __get(k)
MagicSet     2  __set(n)
Reentrant    ["guarded","guarded"]  get(k) get(k) get(k)
