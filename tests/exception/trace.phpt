--TEST--
Qon\Exception::getFullTraceAsString: whole arguments, internal frames, both argument settings
--FILE--
<?php
$di = new Qon\Di();
$fmt = new Qon\Exception();

echo "-- frames of real exceptions\n";
class Job {}
class Task {
    function run(...$args) { throw new Qon\Exception("failed"); }
    static function start(...$args) { (new Task())->run(...$args); }
}
function go() {
    $closed = fopen("php://memory", "r");
    fclose($closed);
    Task::start(str_repeat("long ", 20), 7, 1.5, [1], null, false, true, new Job(), $closed);
}
foreach (["0", "1"] as $ignore) {
    ini_set("zend.exception_ignore_args", $ignore);
    try { go(); } catch (Qon\Exception $e) { echo $fmt->getFullTraceAsString($e); }
}
ini_set("zend.exception_ignore_args", "0");
try { array_map(function ($x) { throw new RuntimeException("in callback"); }, [2]); }
catch (RuntimeException $e) { echo $fmt->getFullTraceAsString($e); }
var_dump($fmt->getFullTraceAsString(new Exception("top level")));

echo "-- crafted frames\n";
class Frames extends ArrayIterator {}
class Traced {
    function __construct(public $trace) {}
    function getTrace() { return $this->trace; }
}
$frames = [
    ["function" => "plain"],
    ["file" => "a.php", "line" => 3, "class" => "C", "type" => "::", "function" => "s", "args" => new Frames(["it", 2])],
    ["file" => null, "line" => null, "function" => "f", "args" => []],
    5 => ["class" => "C", "type" => "->", "function" => "m", "args" => ["x"]],
];
echo $fmt->getFullTraceAsString(new Traced($frames));
echo $fmt->getFullTraceAsString(new Traced(new Frames([["function" => "from_iterator"]])));
echo $fmt->getFullTraceAsString(new Traced([["file" => "b.php", "line" => 1]]));
foreach ([new Traced("not frames"), new Traced([["function" => "f", "args" => null]]), new Traced(new ArrayObject([]))] as $bad) {
    try { $fmt->getFullTraceAsString($bad); } catch (Exception $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
}
try { $fmt->getFullTraceAsString("no object"); } catch (RuntimeException $e) { echo $e->getMessage(), "\n"; }
?>
--EXPECTF--
-- frames of real exceptions
#0 %s(%d): Task->run('long long long long long long long long long long long long long long long long long long long long ', 7, 1.5, Array, NULL, false, true, Object(Job), Resource id #%d)
#1 %s(%d): Task::start('long long long long long long long long long long long long long long long long long long long long ', 7, 1.5, Array, NULL, false, true, Object(Job), Resource id #%d)
#2 %s(%d): go()
#0 %s(%d): Task->run()
#1 %s(%d): Task::start()
#2 %s(%d): go()
#0 [internal function]: {closure}(2)
#1 %s(%d): array_map(Object(Closure), Array)
string(0) ""
-- crafted frames
#0 [internal function]: plain()
#1 a.php(3): C::s('it', 2)
#2 (): f()
#3 [internal function]: C->m('x')
#0 [internal function]: from_iterator()

Notice: Undefined index: function in %s on line %d
#0 b.php(1): ()
Exception: The argument is not initialized or iterable()
Exception: The argument is not initialized or iterable()
Exception: The argument is not initialized or iterable()
Trying to call method gettrace on a non-object
