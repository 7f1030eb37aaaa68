--TEST--
Qon\Di: default container, get/set of every kind of definition, the service table, shortcuts and failures
--FILE--
<?php
class Plain {}
class WithArg { public function __construct(public $value = "unset") {} }
abstract class Shape {}

var_dump(Qon\Di::fetch());
$first = new Qon\Di();
$di = new Qon\Di(["raw" => "Plain", "nothing" => null]);
var_dump(Qon\Di::fetch() === $di, $di->getHooks(), $di->get("raw"), $di->has("nothing"), $di->get("nothing"));

echo "-- set: definitions\n";
$object = new Plain();
$cases = [
    "null"          => null,
    "class name"    => "Plain",
    "closure"       => fn() => new WithArg("closure"),
    "object"        => $object,
    "array by name" => ["WithArg" => "first"],
    "array pointer" => (function () { $a = ["Plain" => 1, "WithArg" => "second"]; next($a); return $a; })(),
];
foreach ($cases as $label => $definition) {
    $result = $di->set($label, $definition);
    $stored = $di->get($label);
    printf("%-14s %s %s%s\n", $label, is_object($result) ? get_class($result) : var_export($result, true),
        $stored === $result ? "kept" : "DIFFERENT", $result instanceof WithArg ? " value=" . $result->value : "");
}
var_dump($di->get("object") === $object, $di->has("null"));

echo "-- set: definitions that give no object\n";
$di->set("keep", "Plain");
$kept = $di->get("keep");
foreach ([
    "NoSuchClass", "", 42, 1.5, true, false,
    fn() => "text", fn() => null, fn() => throw new LogicException("from closure"),
    ["NoSuchClass" => 1], [], [7], ["Shape" => 1], "Countable",
] as $definition) {
    try {
        $di->set("keep", $definition);
        echo "no error\n";
    } catch (Throwable $e) {
        echo get_class($e), ": ", $e->getMessage(), "\n";
    }
}
var_dump($di->get("keep") === $kept);

echo "-- get: table and fallback definitions\n";
$config = $di->get("config");
var_dump(get_class($config), $di->get("config") === $config);
$di->remove("config");
var_dump($di->get("config") !== $config);
var_dump($di->get("unknown"), $di->has("unknown"));
var_dump(get_class($di->get("unknown", "Plain")), $di->get("unknown", "WithArg") instanceof Plain);
var_dump(get_class($di->get("session", "Plain")));
// A numeric key takes the table's class of the service name.
$cfg = $di->set("config", [["a" => 1]]);
var_dump(get_class($cfg), $cfg->get("a"));
$di->setDefaults(["config" => "", "extra" => "Plain", "text" => "WithArg", 3 => "Plain"]);
$di->remove("config");
var_dump(get_class($di->get("config", "WithArg")), get_class($di->get("extra")), get_class($di->get("text")));
$defaults = $di->getDefaults();
var_dump(count($defaults), array_search("dispatcher", array_keys($defaults)), array_search("router", array_keys($defaults)),
    $defaults["router"], $defaults["dispatcher"], $defaults["text"], $defaults[0]);
$di->setDefaults("not an array");
var_dump($di->getDefaults(), $di->get("assets"), get_class($di->get("assets", "Plain")));
$di->setDefaults([]);

echo "-- array access, properties, merge\n";
$di["viaOffset"] = "Plain";
$di->viaProperty = fn() => new WithArg("prop");
$di->merge(["viaMerge" => ["WithArg" => "merged"]]);
var_dump(get_class($di["viaOffset"]), $di->viaProperty->value, $di->get("viaMerge")->value);
var_dump(is_array($di->hooks), is_array($di->defaults), is_array($di->data), $di->has("hooks"));
$di->setData(["flat" => "Plain"]);
var_dump($di->get("flat"));

echo "-- shortcuts\n";
var_dump(get_class($di->getFlash()), get_class($di->setTag(new WithArg("tag"))), $di->getTag()->value);
var_dump(get_class($di->getFooBar("Plain")), $di->has("fooBar"), $di->getParameters());
foreach (["GetFlash", "fetchAll", "ge"] as $method) {
    try { $di->$method(); } catch (Qon\Exception $e) { echo $e->getMessage(), "\n"; }
}
?>
--EXPECTF--
NULL
bool(true)
array(0) {
}
string(5) "Plain"
bool(true)
NULL
-- set: definitions
null           NULL kept
class name     Plain kept
closure        WithArg kept value=closure
object         Plain kept
array by name  WithArg kept value=first
array pointer  WithArg kept value=second
bool(true)
bool(true)
-- set: definitions that give no object
Qon\Exception: Service 'NoSuchClass' cannot be resolved
Qon\Exception: Service '' cannot be resolved
Qon\Exception: Service '42' cannot be resolved
Qon\Exception: Service '1.5' cannot be resolved
Qon\Exception: Service '1' cannot be resolved
Qon\Exception: Service '' cannot be resolved
Qon\Exception: Service 'text' cannot be resolved
Qon\Exception: Service '' cannot be resolved
LogicException: from closure
ReflectionException: Class "NoSuchClass" does not exist
ReflectionException: Class "" does not exist
ReflectionException: Class "" does not exist
Qon\Exception: Service 'Shape' is not instantiable
Qon\Exception: Service 'Countable' cannot be resolved
bool(true)
-- get: table and fallback definitions
string(10) "Qon\Config"
bool(true)
bool(true)
NULL
bool(false)
string(5) "Plain"
bool(true)
string(11) "Qon\Session"
string(10) "Qon\Config"
int(1)
string(7) "WithArg"
string(5) "Plain"
string(7) "WithArg"
int(19)
int(4)
int(11)
string(14) "Qon\Cli\Router"
string(18) "Qon\Cli\Dispatcher"
string(7) "WithArg"
string(5) "Plain"

Warning: Second argument is not an array in %s on line %d

Warning: Second argument is not an array in %s on line %d

Warning: Second argument is not an array in %s on line %d
NULL
NULL
string(5) "Plain"
-- array access, properties, merge
string(5) "Plain"
string(4) "prop"
string(6) "merged"
bool(true)
bool(true)
bool(true)
bool(false)
string(5) "Plain"
-- shortcuts
string(9) "Qon\Flash"
string(7) "WithArg"
string(3) "tag"
string(5) "Plain"
bool(true)
NULL
Call to undefined method or service 'GetFlash'
Call to undefined method or service 'fetchAll'
Call to undefined method or service 'ge'
