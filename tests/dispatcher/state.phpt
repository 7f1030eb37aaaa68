--TEST--
Qon\Dispatcher: defaults of a new dispatcher, accessors, constants and the parameter helpers
--FILE--
<?php
class D extends Qon\Dispatcher {}
$d = new D;
var_dump($d->getModules(), $d->getParams(), $d->getForwards(), $d->getForwarded(), $d->getFinished(),
         $d->getLoops(), $d->getHandlers(), $d->getHandlerSuffix(), $d->getActionSuffix(), $d->getActiveMethod());
echo implode(",", [D::DISPATCH_CYCLIC, D::HANDLER_NOT_FOUND, D::ACTION_NOT_FOUND, D::INVALID_PARAMS]), "\n";

// Setters store unchanged and chain; getters give it back.
foreach (["DefaultNamespace", "Loops", "Modules", "Module", "Namespace", "Handler", "Action", "Params",
          "ReturnedValue", "Handlers", "HandlerSuffix", "ActionSuffix"] as $p) {
    $v = [$p];
    if ($d->{"set$p"}($v) !== $d || $d->{"get$p"}() !== $v) echo "$p broken\n";
}
$d->setParams(["id" => 5, "none" => null, "0" => "zero", "blank" => ""]);
var_dump($d->setParam("page", 2), $d->hasParam("none"), $d->hasParam("missing"), $d->getParam("0"));
$bag = $d->getParam();
$bag->set("id", 6);
var_dump(get_class($bag), $d->getParam("id"), $d->getParams()["page"], $bag === $d->getParam(""));
// Missing key or empty value gives the default, unless empty values are allowed.
var_dump($d->getParam("missing", null, "def"), $d->getParam("blank", null, "def"),
         $d->getParam("blank", null, "def", true), $d->getParam("none", null, "def", true));
$d->setAction("show")->setActionSuffix("Act");
var_dump($d->getActiveMethod());
var_dump($d->addModule("m", ["class" => "X"])->getModules());
$d->setModules("not an array")->addModule("n", []);
var_dump($d->getModules());
?>
--EXPECT--
array(0) {
}
array(0) {
}
int(0)
bool(false)
NULL
int(16)
string(8) "Handlers"
string(7) "Handler"
string(6) "Action"
string(6) "Action"
1,2,3,4
NULL
bool(true)
bool(false)
string(4) "zero"
string(7) "Qon\Arr"
int(5)
int(2)
bool(false)
string(3) "def"
string(3) "def"
string(0) ""
NULL
string(7) "showAct"
array(2) {
  [0]=>
  string(7) "Modules"
  ["m"]=>
  array(1) {
    ["class"]=>
    string(1) "X"
  }
}
array(1) {
  ["n"]=>
  array(0) {
  }
}
