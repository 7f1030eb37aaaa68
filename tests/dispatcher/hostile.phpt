--TEST--
Qon\Dispatcher: route values from outside never reach the autoloader as paths, and odd values fail cleanly
--FILE--
<?php
class D extends Qon\Dispatcher {}
new Qon\Di;
$asked = [];
spl_autoload_register(function ($class) use (&$asked) { $asked[] = strlen($class) > 40 ? strlen($class) . " bytes" : $class; });
// A class already declared is found under its name in any case, without
// the autoloader (it has no action: 404).
eval('namespace Handlers; class MIXEDhandler {}');
$names = ["../../etc/passwd", "a\0b", "x.php", "a/b", "é", str_repeat("a", 100000), "a\\b", "mixed"];
foreach ($names as $name) {
    $asked = [];
    $d = new D;
    $status = $d->setSilent(true)->setHandler($name)->setAction("index")->dispatch()->getStatus();
    echo strlen($name) > 40 ? "(100000 bytes)" : json_encode($name), ": $status, autoloader asked for ", json_encode($asked), "\n";
}
foreach (["setAction", "setHandlerSuffix", "setDefaultNamespace", "setParams"] as $setter) {
    $d = new D;
    $d->setHandler("x")->setAction("y")->$setter(new stdClass);
    try { $d->dispatch(); } catch (Throwable $e) { echo "$setter(object): ", get_class($e), ": ", $e->getMessage(), "\n"; }
}
?>
--EXPECT--
"..\/..\/etc\/passwd": 404, autoloader asked for []
"a\u0000b": 404, autoloader asked for []
"x.php": 404, autoloader asked for []
"a\/b": 404, autoloader asked for []
"\u00e9": 404, autoloader asked for ["Handlers\\\u00e9Handler"]
(100000 bytes): 404, autoloader asked for ["100016 bytes"]
"a\\b": 404, autoloader asked for ["Handlers\\A\\bHandler"]
"mixed": 404, autoloader asked for []
setAction(object): Qon\Exception: \Handlers\XHandler handler class cannot be loaded
setHandlerSuffix(object): Error: Object of class stdClass could not be converted to string
setDefaultNamespace(object): Error: Object of class stdClass could not be converted to string
setParams(object): Qon\Exception: \Handlers\XHandler handler class cannot be loaded
