--TEST--
Qon\Di: hooks by name and context, bucket order, application, removal and failures
--FILE--
<?php
$di = new Qon\Di();
$log = [];
$rec = function ($tag) use (&$log) {
    return function (...$args) use (&$log, $tag) { $log[] = $tag . (count($args) ? "(" . implode(",", $args) . ")" : ""); };
};

// Buckets run in the order of first use, priority 0 first.
$di->hook("order", $rec("20a"), null, 20)->hook("order", $rec("5"), null, 5)
   ->hook("order", $rec("20b"), null, 20)->hook("order", $rec("0"), null, 0)
   ->hook("order", $rec("default"))->hook("order", $rec("10"), null, "10")
   ->hook("order", $rec("null"), null, null);
var_dump(array_keys($di->getHooks("order")));
$di->applyHook("order", ["k1" => "x", "k2" => "y"]);
echo implode(" ", $log), "\n";

echo "-- not callable, unknown names\n";
var_dump($di->hook("bad", "no_such_function") === $di, $di->getHooks("bad"), $di->hook("bad", 42) === $di);
var_dump($di->applyHook("never") === $di, $di->getHooks("never"), $di->applyHook("never", null) === $di);

echo "-- contexts\n";
$log = [];
$a = new stdClass(); $b = new stdClass();
$di->hook("ctx", $rec("plain"))->hook("ctx", $rec("a"), $a)->hook("ctx", $rec("b"), $b)->hook("ctx", $rec("scalar"), "ignored");
foreach ([null, $a, $b, "ignored"] as $context) $di->applyHook("ctx", [], $context);
echo implode(" ", $log), "\n";
var_dump(count($di->getHooks("ctx")[10]), count($di->getHooks("ctx", $a)[10]), isset($di->getHooks()["ctx" . spl_object_hash($b)]));

echo "-- a hook registered while applying runs next time\n";
$log = [];
$di->hook("grow", function () use ($di, $rec) { $di->hook("grow", $rec("added")); });
$di->applyHook("grow"); echo count($log), " ";
$di->applyHook("grow"); echo count($log), "\n";

echo "-- exceptions propagate and leave the table usable\n";
$log = [];
$di->hook("boom", $rec("before"))->hook("boom", function () { throw new RuntimeException("hook failed"); })->hook("boom", $rec("after"));
try { $di->applyHook("boom"); } catch (RuntimeException $e) { echo $e->getMessage(), ": ", implode(" ", $log), "\n"; }
var_dump(count($di->getHooks("boom")[10]));

echo "-- a callable that became uncallable\n";
class BrokenDi extends Qon\Di { public function spoil($name) { $this->hooks[$name][0][] = "gone_function"; } }
$bd = new BrokenDi();
$log = [];
$bd->hook("h", $rec("first"), null, 0)->hook("h", $rec("later"));
$bd->spoil("h");
var_dump($bd->applyHook("h"));
echo implode(" ", $log), "\n";

echo "-- clearing\n";
$di->clearHooks("ctx");
var_dump($di->getHooks("ctx"), is_array($di->getHooks("ctx", $a)), $di->clearHooks(null) === $di, $di->getHooks(null));
$di->hook("x", "strlen");
$di->clearHooks();
var_dump($di->getHooks());
try { $di->applyHook("x", "not an array"); } catch (TypeError $e) { echo get_class($e), "\n"; }

echo "-- errors()\n";
class MyErrors extends Qon\Exception {
    public static function handler($e) { echo "handled ", $e->getMessage(), "\n"; }
    public static function errorHandler($no, $str, $file = null, $line = 0, $context = []) { echo "error $str\n"; return true; }
    public static function shutdownHandler() { echo "shutdown\n"; }
}
var_dump($di->errors("MyErrors") === $di);
echo $undefined;
try { $di->errors("NoSuchHandlers"); } catch (TypeError $e) { echo get_class($e), "\n"; }
throw new Exception("at the end");
?>
--EXPECTF--
array(4) {
  [0]=>
  int(0)
  [1]=>
  int(20)
  [2]=>
  int(5)
  [3]=>
  int(10)
}
0(x,y) null(x,y) 20a(x,y) 20b(x,y) 5(x,y) default(x,y) 10(x,y)
-- not callable, unknown names
bool(true)
NULL
bool(true)
bool(true)
array(1) {
  [0]=>
  array(0) {
  }
}
bool(true)
-- contexts
plain scalar a b plain scalar
int(2)
int(1)
bool(true)
-- a hook registered while applying runs next time
0 1
-- exceptions propagate and leave the table usable
hook failed: before
int(3)
-- a callable that became uncallable

Warning: function "gone_function" not found or invalid function name in %s on line %d
NULL
first
-- clearing
NULL
bool(true)
bool(true)
array(0) {
}
array(0) {
}
TypeError
-- errors()
bool(true)
error Undefined variable $undefined
TypeError
handled at the end
shutdown
