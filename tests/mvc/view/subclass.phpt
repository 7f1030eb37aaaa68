--TEST--
Qon\Mvc\View: the view's calls on itself and on its engines go by name, so overrides change them
--FILE--
<?php
require __DIR__ . "/../../include/views.inc";
$dir = view_tree(["a.phtml" => '<?= $who ?? "nobody" ?>', "partials/p.phtml" => "partial", "layouts/index.phtml" => "layout"]);
class LogView extends Qon\Mvc\View {
    public $log = [];
    function set($key, $value) { $this->log[] = "set $key"; return parent::set($key, strtoupper($value)); }
    function merge(array $data) { $this->log[] = "merge " . json_encode($data); return parent::merge($data); }
    function all(): array { $this->log[] = "all"; return parent::all() + ["who" => "all()"]; }
    function setMainView($v) { $this->log[] = "setMainView $v"; return parent::setMainView($v); }
    function getEngines() { $this->log[] = "getEngines"; return parent::getEngines(); }
}
$view = (new LogView)->setViewsDir($dir);
echo $view->render("a", ["k" => "v"]), "\n";
$view->setVar("x", "y")->setVars(["m" => "n"])->setLayout("index");
echo json_encode($view->log), "\n", json_encode($view->getData()), "\n";

echo "-- load, partial, layout and the string form are render\n";
class RenderView extends Qon\Mvc\View {
    function render($file = null, array $data = []) { return "render(" . json_encode([$file, $data], JSON_UNESCAPED_SLASHES) . ")"; }
}
$view = new RenderView("current");
echo $view->load("a", ["d" => 1]), " ", $view->partial("p"), " ", $view->layout(), " ", $view->layout("print"), " ", $view, "\n";

echo "-- getEngines may answer with any map\n";
class MapView extends Qon\Mvc\View {
    public $map;
    function getEngines() { return $this->map; }
}
$view = (new MapView)->setViewsDir($dir);
foreach ([new ArrayObject([".phtml" => new Qon\Mvc\View\Engine\Php($view)]), "not a map", null] as $map) {
    $view->map = $map;
    try { echo $view->render("a.phtml"), " ", $view->render("a"), "\n"; } catch (Throwable $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
}

echo "-- an engine subclass's render is called by name\n";
class Upper extends Qon\Mvc\View\Engine\Php {
    function render($path, $data = []) { return strtoupper(parent::render($path, $data + ["who" => "upper"])); }
}
$view = (new Qon\Mvc\View)->setViewsDir($dir);
$view->setEngines([".phtml" => new Upper($view)]);
echo $view->render("a"), "\n";
$view->setEngines([".phtml" => fn() => "not an engine"]);
try { $view->render("a"); } catch (Throwable $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
?>
--EXPECT--
all()
["getEngines","merge {\"k\":\"v\"}","set k","all","set x","merge {\"m\":\"n\"}","set m","setMainView index"]
{"k":"V","x":"Y","m":"N"}
-- load, partial, layout and the string form are render
render(["a",{"d":1}]) render(["partials/p",[]]) render(["layouts/index",[]]) render(["layouts/print",[]]) render([null,[]])
-- getEngines may answer with any map
all() Exception: The argument is not initialized or iterable()
Qon\Exception: The requested view a.phtml could not be found
Qon\Exception: The requested view a.phtml could not be found
-- an engine subclass's render is called by name
UPPER
RuntimeException: Trying to call method render on a non-object
