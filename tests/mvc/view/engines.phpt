--TEST--
Qon\Mvc\View::getEngines resolves the engine map in place: objects, closures, class names, bad registrations
--FILE--
<?php
require __DIR__ . "/../../include/views.inc";
$dir = view_tree(["page.tpl" => "", "page.phtml" => "", "page.glenk" => "", "page.md" => ""]);
function show(callable $fn) {
    try { echo json_encode($fn(), JSON_UNESCAPED_SLASHES), "\n"; } catch (Throwable $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
}
class Named extends Qon\Mvc\View\Engine {
    public static $made = 0;
    function __construct(Qon\Mvc\View\ViewInterface $view, ?Qon\Di $di = null) { self::$made++; parent::__construct($view, $di, ["by" => "class"]); }
    function render($path, $data = []) { return basename($path) . " by " . static::class; }
    function owner() { return $this->view; }
}
// Any object renders; a class without constructor is built without the view.
class Bare { function render($path, $data) { return basename($path) . " by " . static::class . " " . func_num_args(); } }
function map($view) { return array_map(fn($e) => is_object($e) ? get_class($e) : $e, $view->getEngines()); }

echo "-- the default: the PHP engine for .phtml, made once\n";
$view = new Qon\Mvc\View;
$first = $view->getEngines()[".phtml"];
show(fn() => [map($view), $first === $view->getEngines()[".phtml"]]);
foreach ([false, [], "", 0] as $empty) show(fn() => map((new Qon\Mvc\View)->setEngines($empty)));

echo "-- closures run once with the view; class names are built with it\n";
$view = (new Qon\Mvc\View)->setViewsDir($dir);
$runs = new ArrayObject;
$view->setEngines([
    ".glenk" => function ($v) use ($runs, $view) { $runs[] = 1; return new Named($v === $view ? $v : new Qon\Mvc\View); },
    ".phtml" => "Named",
    ".md" => "bare",
]);
show(fn() => [map($view), map($view), count($runs), Named::$made]);
show(fn() => [$view->render("page.glenk"), $view->render("page.md"), $view->getEngines()[".phtml"]->owner() === $view]);

echo "-- bad registrations\n";
$view = (new Qon\Mvc\View)->setViewsDir($dir)->setEngines([".phtml" => "Named", ".tpl" => 42, ".md" => "Bare"]);
show(fn() => $view->render("page.tpl"));
show(fn() => array_map(fn($e) => is_object($e) ? "object " . get_class($e) : $e, (new ReflectionProperty($view, "engines"))->getValue($view)));
show(fn() => (new Qon\Mvc\View)->setEngines([".x" => "NoSuchEngine"])->getEngines());
show(fn() => (new Qon\Mvc\View)->setEngines([".x" => "Qon\\Mvc\\View\\Engine"])->getEngines());
show(fn() => (new Qon\Mvc\View)->setEngines([".x" => 1.5])->getEngines());
show(fn() => (new Qon\Mvc\View)->setEngines([".x" => null])->getEngines());
show(fn() => (new Qon\Mvc\View)->setEngines([".x" => fn() => null])->getEngines());
show(fn() => (new Qon\Mvc\View)->setEngines("Named")->getEngines());
show(fn() => (new Qon\Mvc\View)->setEngines(new ArrayObject([".phtml" => "Named"]))->getEngines());

echo "-- an Iterator map is resolved through its offsetSet, and looked up through its offsets\n";
$view = (new Qon\Mvc\View)->setViewsDir($dir);
$it = new ArrayIterator([".phtml" => "Named", ".glenk" => fn($v) => new Named($v)]);
$view->setEngines($it);
show(fn() => [$view->getEngines() === $it, array_map("get_class", $it->getArrayCopy())]);
show(fn() => [$view->render("page.glenk"), $view->render("page")]);
?>
--EXPECT--
-- the default: the PHP engine for .phtml, made once
[{".phtml":"Qon\\Mvc\\View\\Engine\\Php"},true]
{".phtml":"Qon\\Mvc\\View\\Engine\\Php"}
{".phtml":"Qon\\Mvc\\View\\Engine\\Php"}
{".phtml":"Qon\\Mvc\\View\\Engine\\Php"}
{".phtml":"Qon\\Mvc\\View\\Engine\\Php"}
-- closures run once with the view; class names are built with it
[{".glenk":"Named",".phtml":"Named",".md":"Bare"},{".glenk":"Named",".phtml":"Named",".md":"Bare"},1,2]
["page.glenk by Named","page.md by Bare 2",true]
-- bad registrations
Qon\Exception: Invalid template engine registration for '.tpl' extension
{".phtml":"object Named",".tpl":42,".md":"Bare"}
Error: Class "NoSuchEngine" not found
Error: Cannot instantiate abstract class Qon\Mvc\View\Engine
Qon\Exception: Invalid template engine registration for '.x' extension
Qon\Exception: Invalid template engine registration for '.x' extension
{".x":null}
Exception: The argument is not initialized or iterable()
Exception: The argument is not initialized or iterable()
-- an Iterator map is resolved through its offsetSet, and looked up through its offsets
[true,{".phtml":"Named",".glenk":"Named"}]
["page.glenk by Named","page.phtml by Named"]
