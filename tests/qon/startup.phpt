--TEST--
Module: class hierarchy, abstract flags, interfaces and object initialisers
--FILE--
<?php
var_dump(is_subclass_of("Qon\Config", "Qon\Arr"), is_subclass_of("Qon\Config\Ini", "Qon\Config"),
         is_subclass_of("Qon\Mvc\View\Engine", "Qon\Di\Access"), class_implements("Qon\Arr"));
foreach (["Qon\Validation\Validator", "Qon\Auth\Social\Adapter", "Qon\Auth\Driver", "Qon\Mvc\View\Engine",
          "Qon\Log\Driver", "Qon\Di\Access", "Qon\Config", "Qon\Cli\Websocket\Websocket"] as $class) {
    echo $class, ": ", (new ReflectionClass($class))->isInstantiable() ? "instantiable" : "abstract", "\n";
}
try { new Qon\Log\Driver(); } catch (Error $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
var_dump((new ReflectionClass("Qon\Http\Response\ResponseInterface"))->getMethods());
$m = new ReflectionMethod("Qon\Mvc\ModuleInterface", "registerAutoloaders");
var_dump($m->getNumberOfRequiredParameters(), $m->isAbstract());

// The initialiser fills `data` before any constructor runs, in subclasses too.
class MyConfig extends Qon\Config {
    public function __construct() { var_dump($this->data); }
}
new MyConfig();
class Plain extends Qon\Arr { public function __construct() {} }
var_dump((new Plain)->getData(), count(new Plain));

$ws = new ReflectionClass("Qon\Cli\Websocket\Websocket");
var_dump($ws->getStaticPropertyValue("opcodes"), $ws->getStaticPropertyValue("fragmentSize"));
?>
--EXPECT--
bool(true)
bool(true)
bool(true)
array(4) {
  ["ArrayAccess"]=>
  string(11) "ArrayAccess"
  ["Countable"]=>
  string(9) "Countable"
  ["IteratorAggregate"]=>
  string(17) "IteratorAggregate"
  ["Traversable"]=>
  string(11) "Traversable"
}
Qon\Validation\Validator: abstract
Qon\Auth\Social\Adapter: abstract
Qon\Auth\Driver: abstract
Qon\Mvc\View\Engine: abstract
Qon\Log\Driver: abstract
Qon\Di\Access: instantiable
Qon\Config: instantiable
Qon\Cli\Websocket\Websocket: instantiable
Error: Cannot instantiate abstract class Qon\Log\Driver
array(0) {
}
int(0)
bool(true)
array(0) {
}
array(0) {
}
int(0)
array(6) {
  ["continuation"]=>
  int(0)
  ["text"]=>
  int(1)
  ["binary"]=>
  int(2)
  ["close"]=>
  int(8)
  ["ping"]=>
  int(9)
  ["pong"]=>
  int(10)
}
int(4096)
