--TEST--
Qon\Mvc\Controller: abstract, reads services as its own properties, registers services it writes, and gets an autowired constructor
--FILE--
<?php
namespace Controllers;
class Clock { public $t = 42; }
class PlainController extends \Qon\Mvc\Controller {
    public function indexAction() { $this->answer = new \ArrayObject(["registered"]); return $this->request; }
}
class WiredController extends \Qon\Mvc\Controller {
    public $clock;
    public function __construct(Clock $clock) { $this->clock = $clock; }
    public function indexAction() { return $this->clock->t; }
}
namespace Main;
$di = new \Qon\Di;
try { $di->build(\Qon\Mvc\Controller::class); } catch (\Qon\Exception $e) { echo $e->getMessage(), "\n"; }
$d = new \Qon\Mvc\Dispatcher;
$h = $d->setHandler("plain")->setAction("index")->dispatch();
var_dump($d->getReturnedValue() === $di->get("request"), $di->get("answer")[0], $h->request === $di->get("request"));
$d->setHandler("wired")->dispatch();
var_dump($d->getReturnedValue());
?>
--EXPECT--
Service 'Qon\Mvc\Controller' is not instantiable
bool(true)
string(10) "registered"
bool(true)
int(42)
