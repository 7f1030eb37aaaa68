--TEST--
Qon\Config\Env writes to $_ENV honour typed properties bound by reference
--FILE--
<?php
class Settings { public int $port = 1; public ?string $name = "x"; public int $whole = 0; }
$s = new Settings();
$_ENV = [];
$_ENV["PORT"] = &$s->port;
$_ENV["NAME"] = &$s->name;
$ini = tempnam(sys_get_temp_dir(), "qon-env");
$env = new Qon\Config\Env($ini);
function attempt(callable $f) {
    try { $f(); echo "stored\n"; } catch (TypeError $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
}
// coerced as PHP code assigning the element would coerce it
attempt(fn () => $env->set("PORT", "8080"));
attempt(fn () => $env->set("PORT", ["no"]));
attempt(function () use ($env) { $env["NAME"] = 42; });
var_dump($s->port, $s->name, $_ENV["PORT"]);

// a coercion that runs PHP code rewriting $_ENV meanwhile
class Grows { function __toString(): string { for ($i = 0; $i < 64; $i++) $_ENV["g$i"] = $i; unset($_ENV["NAME"]); return "grown"; } }
attempt(fn () => $env->set("NAME", new Grows()));
var_dump($s->name, isset($_ENV["NAME"]));
$_ENV["NAME"] = &$s->name;

// the file's values meet the same checks
file_put_contents($ini, "PORT = 9090\nNAME = null\nOTHER = 1\n");
attempt(fn () => new Qon\Config\Env($ini));
var_dump($s->port, $s->name);
file_put_contents($ini, "PORT = not a number\n");
attempt(fn () => new Qon\Config\Env($ini));
var_dump($s->port);
unlink($ini);

// $_ENV itself bound to an int property is not replaced by an array
unset($_ENV);
$_ENV = &$s->whole;
attempt(fn () => $env->get("PORT"));
var_dump($s->whole);
?>
--EXPECT--
stored
TypeError: Cannot assign array to reference held by property Settings::$port of type int
stored
int(8080)
string(2) "42"
int(8080)
stored
string(5) "grown"
bool(false)
stored
int(9090)
NULL
TypeError: Cannot assign string to reference held by property Settings::$port of type int
int(9090)
TypeError: Cannot assign array to reference held by property Settings::$whole of type int
int(0)
