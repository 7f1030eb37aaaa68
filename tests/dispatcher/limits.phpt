--TEST--
Qon\Dispatcher: the iteration limit over the life of the object, forced forwards, and silent 508
--FILE--
<?php
namespace Handlers;
class LoopHandler {
    public function spinAction() { $GLOBALS["d"]->forward(["action" => "spin"]); }
    public function stopAction() { return "stopped"; }
}
class OuterHandler {
    public function goAction() {
        $GLOBALS["d"]->forward(["handler" => "loop", "action" => "stop"], true);
        echo "nested returned ", $GLOBALS["d"]->getReturnedValue(), ", forwards ", $GLOBALS["d"]->getForwards(), "\n";
        return "outer";
    }
}
namespace Main;
class D extends \Qon\Dispatcher {}
new \Qon\Di;

$d = $GLOBALS["d"] = new D;
$d->setHandler("loop")->setAction("spin");
try { $d->dispatch(); } catch (\Qon\Exception $e) { echo get_class($e), " ", $e->getCode(), ": ", $e->getMessage(), "\n"; }
var_dump($d->getForwards());
// The count is not reset: a second dispatch fails in its first iteration.
$d->setAction("stop");
try { $d->dispatch(); } catch (\Qon\Exception $e) { echo $e->getCode(), " after ", $d->getForwards(), "\n"; }

// Silent mode answers with the response service.
$d = $GLOBALS["d"] = new D;
$d->setSilent(true);
$d->setLoops(3)->setHandler("loop")->setAction("spin");
$r = $d->dispatch();
var_dump(get_class($r), $r->getStatus(), $r->getBody(), $d->getForwards());

// A falsy limit switches it off while forwards still count.
$n = 0;
$d = $GLOBALS["d"] = new class extends \Qon\Dispatcher {
    public function forward(array $f, bool $force = false) { if (++$GLOBALS["n"] > 40) $f["action"] = "stop"; return parent::forward($f, $force); }
};
$d->setLoops(0)->setHandler("loop")->setAction("spin");
$d->dispatch();
var_dump($d->getForwards(), $d->getReturnedValue());

// A forced forward runs a nested loop at once; the outer action's result replaces the nested one.
$d = $GLOBALS["d"] = new D;
$d->setHandler("outer")->setAction("go");
$h = $d->dispatch();
var_dump(get_class($h), $d->getReturnedValue(), $d->getForwards(), $d->getFinished());
?>
--EXPECT--
Qon\Exception 1: Dispatcher has detected a cyclic routing causing stability problems
int(17)
1 after 18
string(17) "Qon\Http\Response"
int(508)
string(13) "Loop Detected"
int(4)
int(42)
string(7) "stopped"
nested returned stopped, forwards 2
string(21) "Handlers\OuterHandler"
string(5) "outer"
int(2)
bool(true)
