--TEST--
Di: the default container is the one constructed last, read from Qon\Di's own static slot whatever subclasses redeclare, and through a reference bound to that slot
--FILE--
<?php
class Own extends Qon\Di { protected static $di = "own slot"; }
class Plain extends Qon\Di {}
$a = new Qon\Di;
var_dump(Qon\Di::fetch() === $a);
$b = new Own;
// Own's constructor writes Qon\Di's slot; Own's redeclared one stays.
var_dump(Qon\Di::fetch() === $b, (fn() => static::$di)->bindTo(null, Own::class)());
// A reference bound to the slot: writes through it are what fetch() sees,
// and constructing a container writes through it in turn.
$c = new Qon\Di;
$slot = &(function &() { return Qon\Di::$di; })->bindTo(null, Plain::class)();
$slot = $a;
var_dump(Qon\Di::fetch() === $a);
$d = new Qon\Di;
var_dump($slot === $d, Qon\Di::fetch() === $d);
// Objects that find their container on first use bind to the default.
$e = new Qon\Di;
$e->set("answer", fn() => new ArrayObject([42]));
$access = new class extends Qon\Di\Access {};
var_dump($access->answer[0], $access->di === $e);
?>
--EXPECT--
bool(true)
bool(true)
string(8) "own slot"
bool(true)
bool(true)
bool(true)
int(42)
bool(true)
