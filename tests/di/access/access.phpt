--TEST--
Qon\Di\Access: services read as properties and kept, property writes register services
--FILE--
<?php
class Counted { public static $made = 0; public $n; function __construct() { $this->n = ++self::$made; } }
class Page extends Qon\Di\Access {
    protected $title = "kept";
    protected ?Counted $lazy;
    public int $number = 0;
    function __construct() { unset($this->lazy, $this->number); }
    function lazy() { return $this->lazy; }
    function title() { return $this->title; }
}
function attempt(callable $f) {
    try { return $f(); } catch (Throwable $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
}

echo "-- no container yet\n";
$page = new Page();
attempt(fn () => $page->view);
attempt(function () use ($page) { $page->db = "Counted"; });
var_dump($page->di);

echo "-- reads are asked once and kept\n";
$di = new Qon\Di(["counted" => new Counted()]);
var_dump($page->di === $di, $page->counted->n, $page->counted->n);
$di->set("counted", new Counted());
var_dump($page->counted->n, $di->get("counted")->n, property_exists($page, "counted"));

echo "-- a write registers a service, the object keeps nothing until read\n";
$page->db = "Counted";
var_dump($page->__set("db2", "Counted") instanceof Counted);
var_dump($di->get("db")->n, $di->get("db2")->n, array_key_exists("db", get_object_vars($page)), $page->db === $di->get("db"));

echo "-- unknown names: null is kept on the object, nothing registered\n";
var_dump($page->nothing, array_key_exists("nothing", get_object_vars($page)), $di->has("nothing"));

echo "-- declared properties\n";
$di->set("lazy", new Counted());
var_dump($page->lazy === $di->get("lazy"), $page->lazy() === $di->get("lazy"));
$di->set("title", new Counted());
var_dump($page->title === $di->get("title"), $page->title());
$di->set("number", new Counted());
attempt(fn () => $page->number);
var_dump(isset($page->number));

echo "-- a definition that fails leaves the object and the container as they were\n";
attempt(function () use ($page) { $page->broken = 42; });
attempt(function () use ($page) { $page->thrower = function () { throw new LogicException("definition failed"); }; });
var_dump($di->has("broken"), $di->has("thrower"), array_key_exists("broken", get_object_vars($page)));
var_dump($di->set("fine", "Counted") instanceof Counted, $page->fine === $di->get("fine"));

echo "-- di holding something else is replaced by the default container\n";
$other = new Page();
(function () { $this->di = new ArrayObject(); })->call($other);
var_dump($other->counted === $di->get("counted"), $other->di === $di);
$mine = new Qon\Di(["counted" => "Counted"]);
(function () use ($mine) { $this->di = $mine; })->call($other);
var_dump($other->fresh, $other->di === $mine);

echo "-- framework classes built on it keep services without deprecations\n";
class Home extends Qon\Mvc\Controller { function again() { unset($this->counted); return $this->counted; } }
$home = new Home();
var_dump($home->di === $mine, $home->counted, $home->again());
?>
--EXPECT--
-- no container yet
RuntimeException: Trying to call method get on a non-object
RuntimeException: Trying to call method set on a non-object
NULL
-- reads are asked once and kept
bool(true)
int(1)
int(1)
int(1)
int(2)
bool(true)
-- a write registers a service, the object keeps nothing until read
bool(true)
int(3)
int(4)
bool(false)
bool(true)
-- unknown names: null is kept on the object, nothing registered
NULL
bool(true)
bool(false)
-- declared properties
bool(true)
bool(true)
bool(true)
string(4) "kept"
TypeError: Cannot assign Counted to property Page::$number of type int
bool(false)
-- a definition that fails leaves the object and the container as they were
Qon\Exception: Service '42' cannot be resolved
LogicException: definition failed
bool(false)
bool(false)
bool(false)
bool(true)
bool(true)
-- di holding something else is replaced by the default container
bool(true)
bool(true)
NULL
bool(true)
-- framework classes built on it keep services without deprecations
bool(true)
string(7) "Counted"
string(7) "Counted"
