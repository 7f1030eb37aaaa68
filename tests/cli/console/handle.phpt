--TEST--
Qon\Cli\Console: construction, modules, and handle() through replaced router and dispatcher services
--FILE--
<?php
use Qon\Cli\Console;
class Log { static $lines = []; }
class FakeRouter {
    function __construct(public $result) {}
    function handle(...$a) { Log::$lines[] = "router.handle(" . json_encode($a) . ")"; return $this->result; }
}
class FakeDispatcher {
    function __call($m, $a) { Log::$lines[] = "$m(" . json_encode($a) . ")"; return $m === "dispatch" ? "dispatched" : $this; }
}
class Route implements ArrayAccess {
    function offsetExists($k): bool { return true; }
    function offsetGet($k): mixed { Log::$lines[] = "offsetGet($k)"; return "<$k>"; }
    function offsetSet($k, $v): void {}
    function offsetUnset($k): void {}
}
function run($route, $modules = null) {
    Log::$lines = [];
    $di = new Qon\Di;
    $di->set("router", new FakeRouter($route));
    $di->set("dispatcher", new FakeDispatcher);
    $c = new Console($di);
    if ($modules) foreach ($modules as $name => $def) $c->addModule($name, $def);
    try {
        $result = $c->handle(["app.php", "--x"]);
        Log::$lines[] = "=> " . json_encode($result);
    } catch (Throwable $e) {
        Log::$lines[] = get_class($e) . ": " . $e->getMessage();
    }
    echo implode("\n", Log::$lines), "\n\n";
}
set_error_handler(function ($no, $msg) { Log::$lines[] = "notice: " . preg_replace('/ in \S+ on line \d+/', ' in FILE on line N', $msg); return true; });

echo "== array route, in call order\n";
run(["module" => "m", "handler" => "h", "action" => "a", "params" => [1]], ["m" => ["namespace" => "M"]]);
echo "== ArrayAccess route, each key read before its setter\n";
run(new Route);
echo "== missing keys and scalar routes: notices and nulls\n";
run(["handler" => "h"]);
run("scalar");

echo "== non-object services and missing methods\n";
foreach ([["dispatcher" => null], ["router" => null], ["dispatcher" => new stdClass]] as $services) {
    $di = new Qon\Di;
    foreach ($services as $k => $v) $di->set($k, $v);
    try { (new Console($di))->handle(["app.php"]); } catch (RuntimeException $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
}
echo "== the console router refuses a missing vector before the dispatcher is fetched\n";
class WatchedDi extends Qon\Di {
    function get(?string $key, $parameters = null) { echo "get($key)\n"; return parent::get($key, $parameters); }
}
try { (new Console(new WatchedDi))->handle(); } catch (Qon\Exception $e) { echo $e->getMessage(), "\n"; }

echo "== construction\n";
try { new Console(); } catch (RuntimeException $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
try { new Console(null); } catch (RuntimeException $e) { echo $e->getMessage(), "\n"; }
try { new Console(new stdClass); } catch (TypeError $e) { echo get_class($e), "\n"; }
$di = new Qon\Di;
$one = new Console($di);
var_dump($di->get("console") === $one, $one->console === $one, $one->di === $di);
$two = new Console($di);
var_dump($di->get("console") === $two);

echo "== modules\n";
var_dump($one->getModules());
var_dump($one->addModule("a", [1]) === $one, $one->addModule("b", [2])->addModule("a", [3])->getModules());
var_dump($one->setModules("any") === $one, $one->getModules(), $one->addModule("c", [])->getModules());
?>
--EXPECT--
== array route, in call order
router.handle([["app.php","--x"]])
setmodules([{"m":{"namespace":"M"}}])
setmodule(["m"])
sethandler(["h"])
setaction(["a"])
setparams([[1]])
dispatch([])
=> "dispatched"

== ArrayAccess route, each key read before its setter
router.handle([["app.php","--x"]])
setmodules([null])
offsetGet(module)
setmodule(["<module>"])
offsetGet(handler)
sethandler(["<handler>"])
offsetGet(action)
setaction(["<action>"])
offsetGet(params)
setparams(["<params>"])
dispatch([])
=> "dispatched"

== missing keys and scalar routes: notices and nulls
router.handle([["app.php","--x"]])
setmodules([null])
notice: Undefined index: module
setmodule([null])
sethandler(["h"])
notice: Undefined index: action
setaction([null])
notice: Undefined index: params
setparams([null])
dispatch([])
=> "dispatched"

router.handle([["app.php","--x"]])
setmodules([null])
notice: Cannot use a scalar value as an array in FILE on line N
setmodule([null])
notice: Cannot use a scalar value as an array in FILE on line N
sethandler([null])
notice: Cannot use a scalar value as an array in FILE on line N
setaction([null])
notice: Cannot use a scalar value as an array in FILE on line N
setparams([null])
dispatch([])
=> "dispatched"

== non-object services and missing methods
RuntimeException: Trying to call method setmodules on a non-object
RuntimeException: Trying to call method handle on a non-object
RuntimeException: Call to undefined method stdClass::setmodules()
== the console router refuses a missing vector before the dispatcher is fetched
get(router)
Arguments must be an array
== construction
RuntimeException: Trying to call method set on a non-object
Trying to call method set on a non-object
TypeError
bool(true)
bool(true)
bool(true)
bool(true)
== modules
NULL
bool(true)
array(2) {
  ["a"]=>
  array(1) {
    [0]=>
    int(3)
  }
  ["b"]=>
  array(1) {
    [0]=>
    int(2)
  }
}
bool(true)
string(3) "any"
array(1) {
  ["c"]=>
  array(0) {
  }
}
