--TEST--
Qon\Di: every route to has/get/set/resolve/build/getDefaults reaches a subclass's override; plain builds keep reflection's rules
--FILE--
<?php
class Svc { public $args; public function __construct(...$args) { $this->args = $args; } }
class Plain {}

// Each override logs its call and defers to the framework.
class LoggingDi extends Qon\Di {
    public static $log = [];
    public function has(?string $key): bool { self::$log[] = "has($key)"; return parent::has($key); }
    public function get(?string $key, $parameters = null) { self::$log[] = "get($key)"; return parent::get($key, $parameters); }
    public function set(?string $key, $value) { self::$log[] = "set($key)"; return parent::set($key, $value); }
    public function resolve($service, string $key) { self::$log[] = "resolve($key)"; return parent::resolve($service, $key); }
    public function build($service, $parameters = []) { self::$log[] = "build"; return parent::build($service, $parameters); }
    public function getDefaults() { self::$log[] = "getDefaults"; return parent::getDefaults() + ["extra" => "Plain"]; }
    protected function getParameters(array $dependencies, array $parameters): array { self::$log[] = "getParameters"; return parent::getParameters($dependencies, $parameters); }
    public function getDependencies(array $parameters, array $primitives = []): array { self::$log[] = "getDependencies"; return parent::getDependencies($parameters, $primitives); }
}
class Ctl extends Qon\Di\Access {}

function routes(string $label, callable $run) {
    LoggingDi::$log = [];
    $result = $run();
    echo str_pad($label, 14), is_object($result) ? get_class($result) : var_export($result, true), "  ", implode(" ", LoggingDi::$log), "\n";
}

$di = new LoggingDi();
$plain = new Plain();
routes("offsetSet", function () use ($di, $plain) { $di["a"] = $plain; return $di->has("a"); });
routes("__set", function () use ($di) { $di->b = "Svc"; return null; });
routes("setX()", function () use ($di) { return $di->setC("Plain"); });
routes("offsetGet", fn() => $di["a"]);
routes("__get", fn() => $di->b);
routes("getX()", fn() => $di->getC());
routes("int offset", fn() => $di[7]);
routes("table entry", fn() => $di->extra);
routes("access read", fn() => (new Ctl())->b);
routes("access write", function () { $c = new Ctl(); $c->d = new Plain(); return null; });

echo "-- plain container: builds by class name\n";
$q = new Qon\Di();
abstract class Shape {}
class Hidden { private function __construct() {} }
class Fails { public function __construct($x = 1) { throw new LogicException("ctor failed"); } }
class Typed { public $got; public function __construct(?Plain $p = null, $x = 5) { $this->got = [$p, $x]; } }
var_dump($q->set("svc", "Svc")->args, get_class($q->set("plain", "\\Plain")));
var_dump($q->set("typed", "Typed")->got[0] instanceof Plain);
foreach (["Shape", "Hidden", "Fails"] as $cls) {
    try { $q->set("bad", $cls); } catch (Exception $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
}
var_dump($q->has("bad"));

echo "-- defaults: integer keys and a non-array\n";
$q->setDefaults([0 => "Plain"]);
var_dump(get_class($q->get("0")));
$q->setDefaults("none");
var_dump($q->get("missing"), get_class($q->get("fallback", "Plain")));
?>
--EXPECTF--
offsetSet     true  set(a) resolve(a) has(a)
__set         NULL  set(b) resolve(b) build getParameters getDependencies
setX()        Plain  set(c) resolve(c) build
offsetGet     Plain  get(a) has(a)
__get         Svc  get(b) has(b)
getX()        Plain  get(c) has(c)
int offset    NULL  get(7) has(7) getDefaults
table entry   Plain  get(extra) has(extra) getDefaults set(extra) resolve(extra) build
access read   Svc  get(b) has(b)
access write  NULL  set(d) resolve(d)
-- plain container: builds by class name
array(0) {
}
string(5) "Plain"
bool(true)
Qon\Exception: Service 'Shape' is not instantiable
Qon\Exception: Service 'Hidden' is not instantiable
LogicException: ctor failed
bool(false)
-- defaults: integer keys and a non-array
string(5) "Plain"

Warning: Second argument is not an array in %s on line %d

Warning: Second argument is not an array in %s on line %d
NULL
string(5) "Plain"
