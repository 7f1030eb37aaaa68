--TEST--
Engine functions and constructors the framework calls run in frames of their own: errors, exceptions and traces as from any call, inherited and overriding constructors built by the container
--FILE--
<?php
function trace_of(Throwable $e) {
    return implode(" < ", array_map(fn($t) => ($t["class"] ?? "") . ($t["class"] ?? "" ? "::" : "") . $t["function"], $e->getTrace()));
}
// An exception from a parent constructor, from an engine function's own
// argument check, and from a user error handler run inside the function.
$cases = [
    "parent constructor" => fn() => new Qon\Config\Json('{"0": 1}'),
    "argument check" => fn() => new Qon\Mvc\Route("/x", null, [[]]),
    "error handler" => function () {
        set_error_handler(function ($no, $msg) { throw new ErrorException($msg, 0, $no); });
        try { new Qon\Mvc\Route("/x", null, [null]); } finally { restore_error_handler(); }
    },
];
foreach ($cases as $name => $run) {
    try { $run(); echo "$name: not reached\n"; }
    catch (Throwable $e) { echo "$name: ", get_class($e), ": ", $e->getMessage(), "\n    ", trace_of($e), "\n"; }
}

// The container builds classes with the framework's constructor as they
// are, and calls an application's own constructor.
class Inherits extends Qon\Arr {}
class Overrides extends Qon\Arr {
    public function __construct() { echo "own constructor\n"; parent::__construct(["a" => 1]); }
}
class Throws extends Qon\Config\Json {
    public function __construct() { parent::__construct('{"0": 1}'); }
}
$di = new Qon\Di;
var_dump($di->set("i", "Inherits")->getData(), $di->set("o", "Overrides")->getData());
try { $di->set("t", "Throws"); } catch (Qon\Exception $e) { echo "built: ", $e->getMessage(), "\n"; }
var_dump($di->has("t"));
?>
--EXPECT--
parent constructor: Qon\Exception: Only string keys are allowed
    Qon\Config::__construct < Qon\Config\Json::__construct < {closure}
argument check: TypeError: strtoupper(): Argument #1 ($string) must be of type string, array given
    strtoupper < Qon\Mvc\Route::__construct < {closure}
error handler: ErrorException: strtoupper(): Passing null to parameter #1 ($string) of type string is deprecated
    {closure} < strtoupper < Qon\Mvc\Route::__construct < {closure}
own constructor
array(0) {
}
array(1) {
  ["a"]=>
  int(1)
}
built: Only string keys are allowed
bool(false)
