--TEST--
Qon\Http\Request: overrides and replaced bags are used by name; bad arguments and odd input never crash
--FILE--
<?php
new Qon\Di;
class Tunnel extends Qon\Http\Request {
    // A method override tunnelled through a form field changes every predicate.
    public function getMethod(): string { return strtoupper($this->getPost("_method", null, "GET")); }
}
$_POST = ["_method" => "delete"];
$_SERVER["REQUEST_METHOD"] = "POST";
$t = new Tunnel;
var_dump($t->isDelete(), $t->isPost());

class Shout extends Qon\Arr {
    public function get(?string $key, $defaultValue = null) { return strtoupper((string) parent::get($key, $defaultValue)); }
}
$r = new Qon\Http\Request;
$p = new ReflectionProperty(Qon\Http\Request::class, "server");
$p->setAccessible(true);
$p->setValue($r, new Shout(["REQUEST_METHOD" => "put"]));
var_dump($r->isPut(), $r->getServer("REQUEST_METHOD"));
foreach (["get" => fn() => $r->getQuery("x"), "server" => fn() => $r->getMethod(), "files" => fn() => $r->hasFile("x"), "post" => fn() => $r->getPost("x")] as $name => $call) {
    $p = new ReflectionProperty(Qon\Http\Request::class, $name);
    $p->setAccessible(true);
    $p->setValue($r, "not a bag");
    try { $call(); } catch (RuntimeException $e) { echo $name, ": ", $e->getMessage(), "\n"; }
}

foreach ([fn() => (new Qon\Http\Request)->hasGet([]), fn() => (new Qon\Http\Request)->hasPost(), fn() => new Qon\Http\Request(1)] as $bad) {
    try { $bad(); } catch (Error $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
}

// Binary keys and values, and a large query.
$_GET = ["k\0ey" => "v\0\xFF", "big" => str_repeat("a1_", 500000)];
$r = new Qon\Http\Request;
var_dump($r->getQuery("k\0ey") === "v\0\xFF", $r->getQuery("k\0ey", "alnum"), strlen($r->getQuery("big", "alnum")));
?>
--EXPECT--
bool(true)
bool(false)
bool(true)
string(3) "PUT"
get: Trying to call method getvalue on a non-object
server: Trying to call method get on a non-object
files: Trying to call method has on a non-object
post: Trying to call method getvalue on a non-object
TypeError: Qon\Http\Request::hasGet(): Argument #1 ($name) must be of type string, array given
ArgumentCountError: Qon\Http\Request::hasPost() expects exactly 1 argument, 0 given
ArgumentCountError: Qon\Http\Request::__construct() expects exactly 0 arguments, 1 given
bool(true)
string(1) "v"
int(1000000)
