--TEST--
Qon\Dispatcher::dispatch: hook order, positional parameters, before() ending the route, forwards and the handler history
--FILE--
<?php
namespace Handlers;
class Log { static $lines = []; }
function log($s) { Log::$lines[] = $s; }

class PageHandler {
    protected function before() { log("before"); }
    private function initialize() { log("initialize"); }
    public function showAction($first, $second) { log("show($first,$second)"); return "shown"; }
    protected function after() { log("after"); }
}
class GuardHandler {
    public $answer = false;
    public function before() { log("guard"); return $this->answer; }
    public function initialize() { log("guard init"); }
    public function showAction() { log("guarded"); }
    public function after() { log("guard after"); }
}
class HopHandler {
    public function before() {
        log("hop before");
        if (\Main\d()->getAction() === "early") \Main\d()->forward(["handler" => "page", "action" => "show"]);
    }
    public function initialize() { log("hop init"); }
    public function goAction() { log("hop go"); \Main\d()->forward(["handler" => "page", "action" => "show", "params" => ["a", "b"]]); return "hop"; }
    public function afterAction() { log("hop action"); }
    public function after() { log("hop after"); \Main\d()->forward(["handler" => "page", "action" => "show"]); }
}

namespace Main;
class D extends \Qon\Dispatcher {}
function d() { return $GLOBALS["d"]; }
function run(array $route) {
    \Handlers\Log::$lines = [];
    $d = $GLOBALS["d"] = new D;
    $d->setHandler($route[0])->setAction($route[1])->setParams($route[2] ?? []);
    $h = $d->dispatch();
    echo implode(" | ", \Handlers\Log::$lines), "\n  => ", get_class($h), " returned ", var_export($d->getReturnedValue(), true),
        ", forwards ", $d->getForwards(), ", finished ", var_export($d->getFinished(), true), "\n";
    return $d;
}
new \Qon\Di;

// String keys are ignored: values arrive by position, in array order.
run(["page", "show", ["id" => 5, "page" => 2]]);
// before() returning anything but null ends the route (false included).
run(["guard", "show"]);
$GLOBALS["d"] = null;
// Forward from the action: no after() of that handler; the next iteration builds the new handler.
$d = run(["hop", "go"]);
var_dump(get_class($d->getLastHandler()), get_class($d->getActiveHandler()), $d->getForwarded());
$p = (new \ReflectionClass(D::class))->getProperty("previousHandler");
$p->setAccessible(true);
var_dump($p->getValue($d), $d->getParams());
// Forward from before(): neither initialize() nor the action of that handler runs.
run(["hop", "early", ["x", "y"]]);
// Forward from after().
run(["hop", "after", [1, 2]]);
// A forward key holding null counts.
$d = new D;
$d->setHandler("x")->forward(["handler" => null]);
var_dump($d->getHandler(), $d->getFinished(), $d->getForwarded());
?>
--EXPECT--
before | initialize | show(5,2) | after
  => Handlers\PageHandler returned 'shown', forwards 1, finished true
guard
  => Handlers\GuardHandler returned false, forwards 1, finished true
hop before | hop init | hop go | before | initialize | show(a,b) | after
  => Handlers\PageHandler returned 'shown', forwards 2, finished true
string(19) "Handlers\HopHandler"
string(20) "Handlers\PageHandler"
bool(true)
string(3) "hop"
array(2) {
  [0]=>
  string(1) "a"
  [1]=>
  string(1) "b"
}
hop before | before | initialize | show(x,y) | after
  => Handlers\PageHandler returned 'shown', forwards 2, finished true
hop before | hop init | hop action | hop after | before | initialize | show(1,2) | after
  => Handlers\PageHandler returned 'shown', forwards 2, finished true
NULL
bool(false)
bool(true)
