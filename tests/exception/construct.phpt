--TEST--
Qon\Exception: messages from strings and message arrays, translation, codes, previous
--FILE--
<?php
function attempt(callable $f) {
    try { return $f(); } catch (Throwable $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
}

echo "-- no container\n";
attempt(fn () => new Qon\Exception("any"));

$di = new Qon\Di();
echo "-- messages without a translator\n";
class Text { function __toString() { return "from object"; } }
$messages = [
    ["Hello %s", "World"],
    ["Hello :name", ":name" => "World"],
    ["%s :x", "a", ":x" => "b"],        // one string key: every argument is a strtr pair
    ["0 and :x", "zero", ":x" => "x"],  // positional arguments are pairs under 0, 1, ...
    [0 => "%s-%s", 9 => "a", 7 => "b"], // sprintf takes the elements in array order
    ["100%% done"],
    "100%% done",
    new Text(),
    null,
];
foreach ($messages as $m) var_dump((new Qon\Exception($m))->getMessage());
$e = new Qon\Exception();
var_dump($e->getMessage(), $e->getCode(), $e->getPrevious(), $e instanceof Exception);

echo "-- message array without element 0\n";
var_dump((new Qon\Exception([1 => "ignored", ":a" => "b"]))->getMessage());

echo "-- sprintf errors propagate\n";
attempt(fn () => new Qon\Exception(["%s and %s", "one"]));
attempt(fn () => new Qon\Exception(["50%"]));

echo "-- codes\n";
$codes = ["404", "3.9", " 7 ", "1e30", "12abc", "", 3.9, -2.5, true, false, null, [0], [], new stdClass()];
foreach ($codes as $code) echo (new Qon\Exception("", $code))->getCode(), " ";
echo "\n";

echo "-- previous\n";
$inner = new LogicException("inner");
var_dump((new Qon\Exception("outer", 1, $inner))->getPrevious() === $inner);
attempt(fn () => new Qon\Exception("outer", 1, "not a throwable"));

echo "-- a subclass builds its message the same way\n";
class AppError extends Qon\Exception {}
var_dump((new AppError(["Missing %s", "page"], "5"))->getMessage());

echo "-- with an i18n service\n";
class Translator {
    public $calls = [];
    function translate($format, $args = "missing", ...$more) {
        $this->calls[] = [$format, $args, count($more)];
        return is_array($args) ? "T[$format](" . implode(",", array_keys($args)) . ")" : "T[$format]";
    }
}
$t = new Translator();
$di->set("i18n", $t);
var_dump((new Qon\Exception("plain"))->getMessage());
var_dump((new Qon\Exception(["Hello %s", "World", ":k" => 1]))->getMessage());
var_dump((new Qon\Exception(["100%% done"]))->getMessage());
var_dump($t->calls);

echo "-- container errors are translated too\n";
attempt(fn () => $di->set("x", "NoSuchClass"));
attempt(fn () => $di->Foo());
?>
--EXPECTF--
-- no container
RuntimeException: Trying to call method has on a non-object
-- messages without a translator
string(11) "Hello World"
string(11) "Hello World"
string(4) "%s b"
string(10) "zero and x"
string(3) "a-b"
string(9) "100% done"
string(10) "100%% done"
string(11) "from object"
string(0) ""
string(0) ""
int(0)
NULL
bool(true)
-- message array without element 0

Notice: Undefined index: 0 in %s on line %d
string(0) ""
-- sprintf errors propagate
ArgumentCountError: 3 arguments are required, 2 given
ArgumentCountError: 2 arguments are required, 1 given
-- codes
404 3 7 9223372036854775807 0 0 3 -2 1 0 0 1 0 1 
-- previous
bool(true)
TypeError: Exception::__construct(): Argument #3 ($previous) must be of type ?Throwable, string given
-- a subclass builds its message the same way
string(12) "Missing page"
-- with an i18n service
string(8) "T[plain]"
string(17) "T[Hello %s](0,:k)"
string(15) "T[100%% done]()"
array(3) {
  [0]=>
  array(3) {
    [0]=>
    string(5) "plain"
    [1]=>
    NULL
    [2]=>
    int(0)
  }
  [1]=>
  array(3) {
    [0]=>
    string(8) "Hello %s"
    [1]=>
    array(2) {
      [0]=>
      string(5) "World"
      [":k"]=>
      int(1)
    }
    [2]=>
    int(0)
  }
  [2]=>
  array(3) {
    [0]=>
    string(10) "100%% done"
    [1]=>
    array(0) {
    }
    [2]=>
    int(0)
  }
}
-- container errors are translated too
Qon\Exception: T[Service 'NoSuchClass' cannot be resolved]
Qon\Exception: T[Call to undefined method or service 'Foo']
