--TEST--
Qon\Mvc\View: defaults, setters that store any value and return the view, the constructor, variables
--FILE--
<?php
function show(callable $fn) {
    try { echo json_encode($fn(), JSON_UNESCAPED_SLASHES), "\n"; } catch (Throwable $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
}
$view = new Qon\Mvc\View;
$getters = ["getContent", "getMainView", "getLayoutsDir", "getPartialsDir", "getViewsDir", "getFile"];
show(fn() => array_map(fn($m) => $view->$m(), $getters) + ["silent" => (new ReflectionProperty($view, "silent"))->getValue($view), "vars" => $view->getData()]);
$value = ["any" => new stdClass];
$same = [];
foreach (["setEngines", "setContent", "setMainView", "setLayoutsDir", "setPartialsDir", "setViewsDir", "setFile", "setSilent"] as $setter) {
    $same[] = $view->$setter($value) === $view;
}
show(fn() => [$same, array_map(fn($m) => $view->$m() === $value, $getters)]);
show(fn() => $view->setEngines());

echo "-- constructor: a file other than null, then the variables\n";
show(fn() => [(new Qon\Mvc\View)->getFile(), (new Qon\Mvc\View(null))->getFile(), (new Qon\Mvc\View(false, ["a" => 1]))->getFile(), (new Qon\Mvc\View("x", ["a" => 1]))->getData()]);
show(fn() => new Qon\Mvc\View("x", "not an array"));
$di = new Qon\Di;
show(fn() => [get_class($di->get("view")), $di->get("view")->getData(), $di->get("view")->getFile()]);

echo "-- variables\n";
$view = new Qon\Mvc\View;
show(fn() => [$view->setVar("file", "a variable") === $view, $view->setVars(["b" => 2, "file" => "replaced"]) === $view, $view->getData(), $view->getFile(), count($view)]);
$view->file = "the view file";
$view->title = "a title";
show(fn() => [$view->getFile(), $view->getData(), $view["title"], isset($view->title)]);
show(fn() => $view->setLayout("print") === $view ? $view->getMainView() : "other");
show(fn() => $view->setVars(null));
show(fn() => $view->setLayout([]));
?>
--EXPECT--
{"0":null,"1":"index","2":"layouts/","3":"partials/","4":null,"5":null,"silent":false,"vars":[]}
[[true,true,true,true,true,true,true,true],[true,true,true,true,true,true]]
ArgumentCountError: Qon\Mvc\View::setEngines() expects exactly 1 argument, 0 given
-- constructor: a file other than null, then the variables
[null,null,false,{"a":1}]
TypeError: Qon\Mvc\View::__construct(): Argument #2 ($data) must be of type array, string given
["Qon\\Mvc\\View",[],null]
-- variables
[true,true,{"file":"replaced","b":2},null,2]
["the view file",{"file":"replaced","b":2,"title":"a title"},"a title",true]
"print"
TypeError: Qon\Mvc\View::setVars(): Argument #1 ($vars) must be of type array, null given
TypeError: Qon\Mvc\View::setLayout(): Argument #1 ($layout) must be of type string, array given
