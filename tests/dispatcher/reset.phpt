--TEST--
Qon\Dispatcher::reset takes the router's defaults through the setters, and getActiveMethod decides the action method
--FILE--
<?php
class Router {
    function getDefaultModule() { return "front"; }
    function getDefaultHandler() { return "index"; }
    function getDefaultAction() { return "main"; }
}
class D extends Qon\Dispatcher {
    public function setHandler($handler) { echo "setHandler($handler)\n"; return parent::setHandler($handler); }
    // The loop asks this method for the action name.
    public function getActiveMethod(): string { return "run" . ucfirst($this->action); }
}
eval('namespace Lib; class IndexHandler { public function runMain() { return "ran main"; } }');
$di = new Qon\Di;
$di->set("router", new Router);
$d = new D;
$d->setModule("m")->setHandler("h")->setAction("a")->setParams([1])->setDefaultNamespace("Lib");
$d->setReturnedValue("kept");
var_dump($d->reset() === $d, $d->getModule(), $d->getHandler(), $d->getAction(), $d->getParams(), $d->getReturnedValue());
$d->dispatch();
var_dump($d->getReturnedValue());
?>
--EXPECT--
setHandler(h)
setHandler(index)
bool(true)
string(5) "front"
string(5) "index"
string(4) "main"
array(0) {
}
string(4) "kept"
string(8) "ran main"
