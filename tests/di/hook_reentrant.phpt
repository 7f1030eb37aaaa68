--TEST--
Qon\Di::applyHook: callables that empty, grow or replace what is being walked; a full bucket
--FILE--
<?php
class Bound extends Qon\Di {
    function bind(&$bucket) { $this->hooks = ["x" => [10 => &$bucket]]; }
}
$say = fn ($m) => function ($s) use ($m) { echo "$m($s)\n"; };

echo "-- the bucket is a reference that the first callable empties\n";
$b = [function () use (&$b) { $b = null; echo "emptied\n"; }, $say("second")];
$di = new Bound();
$di->bind($b);
$di->applyHook("x", ["s"]);
var_dump($b);

echo "-- the bucket grows far past its size during the walk\n";
$g = [function () use (&$g, $say) { for ($i = 0; $i < 64; $i++) $g[] = $say("added"); echo "grown\n"; }, $say("after")];
$di = new Bound();
$di->bind($g);
$di->applyHook("x", ["t"]);
echo count($g), "\n";

echo "-- the whole table is cleared by a callable\n";
$di = new Qon\Di();
$di->hook("y", function () use ($di) { $di->clearHooks(); echo "cleared\n"; });
$di->hook("y", $say("still runs"), null, 5);
$di->applyHook("y", ["u"]);
var_dump($di->getHooks());

echo "-- a bucket whose next index is taken\n";
class Full extends Qon\Di {
    function fill() { $this->hooks = ["z" => [0 => [PHP_INT_MAX => "strlen"]]]; }
}
$di = new Full();
$di->fill();
try { $di->hook("z", "trim", null, 0); } catch (Error $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
var_dump($di->getHooks("z")[0]);
?>
--EXPECT--
-- the bucket is a reference that the first callable empties
emptied
second(s)
NULL
-- the bucket grows far past its size during the walk
grown
after(t)
66
-- the whole table is cleared by a callable
cleared
still runs(u)
array(0) {
}
-- a bucket whose next index is taken
Error: Cannot add element to the array as the next element is already occupied
array(1) {
  [9223372036854775807]=>
  string(6) "strlen"
}
