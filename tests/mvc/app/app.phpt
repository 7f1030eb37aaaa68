--TEST--
Qon\Mvc\App: construction needs a container, the module table reaches the dispatcher unchanged, services that are missing or lack methods fail clearly, exceptions pass through
--FILE--
<?php
namespace Controllers;
class FailController { public function indexAction() { throw new \DomainException("action failed"); } }
namespace Main;
require __DIR__ . "/../../include/road_standins.php";
try { new \Qon\Mvc\App; } catch (\RuntimeException $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
try { new \Qon\Mvc\App("x"); } catch (\TypeError $e) { echo "TypeError\n"; }

$di = new \Qon\Di;
$app = new \Qon\Mvc\App($di);
var_dump($app->setModules("anything")->getModules(), $app->setAutoRender(0)->getAutoRender());
$app->setModules(null);
var_dump($app->addModule("blog", ["class" => "Blog"])->addModule(5, [])->getModules());

// The dispatcher receives the table exactly as stored.
$seen = null;
$di->set("router", new \StandinRouter(["module" => "blog", "handler" => "x", "action" => "y", "params" => []]));
$di->set("dispatcher", new class extends \Qon\Mvc\Dispatcher {
    public function dispatch() { $GLOBALS["seen"] = [$this->getModules(), $this->getModule()]; return (new \Qon\Http\Response)->setBody("stub"); }
});
$app->handle("GET", "/");
var_dump($seen);

$cases = [
    "no router" => fn($di) => $di->set("router", null),
    "router without handle" => fn($di) => $di->set("router", new \stdClass),
    "action throws" => function ($di) {
        $di->set("router", new \StandinRouter(["module" => null, "handler" => "fail", "action" => "index", "params" => []]));
        $di->set("dispatcher", new \Qon\Mvc\Dispatcher);
    },
    "missing handler" => function ($di) {
        $di->set("router", new \StandinRouter(["module" => null, "handler" => "ghost", "action" => "index", "params" => []]));
        $di->set("dispatcher", new \Qon\Mvc\Dispatcher);
    },
];
foreach ($cases as $label => $setup) {
    $di = new \Qon\Di;
    $app = new \Qon\Mvc\App($di);
    $setup($di);
    try { $app->handle("GET", "/"); echo "$label: no error\n"; }
    catch (\Throwable $e) { echo "$label: ", get_class($e), " ", $e->getCode(), ": ", $e->getMessage(), "\n"; }
}
?>
--EXPECT--
RuntimeException: Trying to call method set on a non-object
TypeError
string(8) "anything"
int(0)
array(2) {
  ["blog"]=>
  array(1) {
    ["class"]=>
    string(4) "Blog"
  }
  [5]=>
  array(0) {
  }
}
array(2) {
  [0]=>
  array(2) {
    ["blog"]=>
    array(1) {
      ["class"]=>
      string(4) "Blog"
    }
    [5]=>
    array(0) {
    }
  }
  [1]=>
  string(4) "blog"
}
no router: RuntimeException 0: Trying to call method handle on a non-object
router without handle: RuntimeException 0: Call to undefined method stdClass::handle()
action throws: DomainException 0: action failed
missing handler: Qon\Exception 2: \Controllers\GhostController handler class cannot be loaded
