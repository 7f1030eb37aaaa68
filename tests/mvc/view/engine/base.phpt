--TEST--
Qon\Mvc\View\Engine: constructor checks, options, calls forwarded to the view by name, services as properties
--FILE--
<?php
function show(callable $fn) {
    try { echo json_encode($fn()), "\n"; } catch (Throwable $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
}
// A view of the application's own, recording what the engine asks of it.
class LogView implements Qon\Mvc\View\ViewInterface {
    public $calls = [];
    function getEngines() { return []; }
    function render($file = null, array $data = []) { return "rendered"; }
    function getContent() { $this->calls[] = "getContent"; return null; }
    function load($path, $data) { $this->calls[] = ["load", $path, $data]; return "loaded"; }
    function partial($path, $data) { $this->calls[] = ["partial", $path, $data]; return "partial"; }
}
class TextEngine extends Qon\Mvc\View\Engine {
    function render($path, $data = []) { return "text"; }
    function state() { return [$this->view === null ? null : get_class($this->view), $this->di === null ? null : get_class($this->di), $this->options]; }
    function drop() { $this->view = "not an object"; return $this; }
}

echo "-- constructor\n";
$view = new LogView;
$di = new Qon\Di;
show(fn() => (new TextEngine($view))->state());
show(fn() => (new TextEngine($view, $di, ["compileDir" => "/tmp"]))->state());
show(fn() => (new TextEngine($view, null))->state());
show(fn() => new TextEngine);
show(fn() => new TextEngine(new stdClass));
show(fn() => new TextEngine($view, new stdClass));
show(fn() => new TextEngine($view, null, "options"));
show(fn() => new Qon\Mvc\View\Engine($view));

echo "-- setOptions stores anything and returns the engine\n";
$engine = new TextEngine($view);
show(fn() => $engine->setOptions("raw") === $engine ? $engine->state() : "other");

echo "-- getContent, load and partial are the view's\n";
show(fn() => [$engine->getContent(), $engine->load("a/b"), $engine->partial("menu", ["x" => 1]), $view->calls]);
show(fn() => $engine->load(["not a string"]));
show(fn() => $engine->partial("menu", null));
show(fn() => (new TextEngine($view))->drop()->getContent());
show(fn() => (new TextEngine($view))->drop()->partial("menu"));

echo "-- services: the default container, kept as properties\n";
$plain = new TextEngine($view);
$tag = $plain->tag;
show(fn() => [get_class($tag), $plain->state()[1], $plain->tag === $tag, array_key_exists("tag", get_object_vars($plain))]);

echo "-- an application subclass may override the base methods without types\n";
class LooseEngine extends Qon\Mvc\View\Engine {
    function getContent() { return 1; }
    function load($path, $data = []) { return 2; }
    function partial($path, $data = []) { return 3; }
    function render($path, $data = []) { return 4; }
}
show(fn() => [(new LooseEngine($view))->getContent(), (new LooseEngine($view))->render("x")]);
class OwnEngine implements Qon\Mvc\View\Engine\EngineInterface {
    function __construct(Qon\Mvc\View\ViewInterface $view, ?Qon\Di $di = null) {}
    function render(string $path, array $data = []) { return "own"; }
}
show(fn() => (new OwnEngine($view))->render("x"));
?>
--EXPECT--
-- constructor
["LogView",null,[]]
["LogView","Qon\\Di",{"compileDir":"\/tmp"}]
["LogView",null,[]]
ArgumentCountError: Qon\Mvc\View\Engine::__construct() expects at least 1 argument, 0 given
TypeError: Qon\Mvc\View\Engine::__construct(): Argument #1 ($view) must be of type Qon\Mvc\View\ViewInterface, stdClass given
TypeError: Qon\Mvc\View\Engine::__construct(): Argument #2 ($di) must be of type ?Qon\Di, stdClass given
TypeError: Qon\Mvc\View\Engine::__construct(): Argument #3 ($options) must be of type array, string given
Error: Cannot instantiate abstract class Qon\Mvc\View\Engine
-- setOptions stores anything and returns the engine
["LogView",null,"raw"]
-- getContent, load and partial are the view's
[null,"loaded","partial",["getContent",["load","a\/b",[]],["partial","menu",{"x":1}]]]
TypeError: Qon\Mvc\View\Engine::load(): Argument #1 ($path) must be of type string, array given
TypeError: Qon\Mvc\View\Engine::partial(): Argument #2 ($data) must be of type array, null given
RuntimeException: Trying to call method getcontent on a non-object
RuntimeException: Trying to call method partial on a non-object
-- services: the default container, kept as properties
["Qon\\Tag","Qon\\Di",true,true]
-- an application subclass may override the base methods without types
[1,4]
"own"
