--TEST--
Qon\Assets: style sheets and scripts become tag elements in named collections, chosen by suffix or type
--FILE--
<?php
$di = new Qon\Di;
$assets = new Qon\Assets;
$dump = function ($a) { echo json_encode($a->getCollections(), JSON_UNESCAPED_SLASHES), "\n"; $a->setCollections([]); };

echo "-- by kind\n";
var_dump($assets->getCss(), $assets->get("never"));
$assets->add("css/app.css");
$dump($assets);
$assets->addJs(["js/q.js?x=1"], "4");
$assets->add("js/app.js", "3")->add("js/e.js", "")->add("js/z.js", "0");
$dump($assets);
$assets->add("app.CSS")->add(["nothing"])->add(5)->add(["content" => "x"]);
$dump($assets);
$assets->add(["app.CSS", "type" => "text/css"])->add(["main.css", "type" => "text/javascript"]);
$assets->add(["content" => "p { color : red; }", "type" => "text/css", "media" => "print"], null, "head");
$assets->add(["content" => "var a = 1;", "type" => "text/javascript"], null, "");
foreach ([null, false, true, 1, ["text/css"]] as $type) $assets->add(["x", "type" => $type]);
$dump($assets);

echo "-- addCss / addJs\n";
$assets->addCss(["//cdn.example/x.css", "local" => false, "media" => "all"]);
$assets->addJs(["src" => "ignored", 0 => "js/first.js"]);
$assets->addJs(["content" => "if (a < b) {}"], null, "inline", 3);   // inline content is minified under any mode
$dump($assets);
var_dump($assets->addToCollection("x", "a"), $assets->addToCollection("x", "b"), $assets->get("x"));
$assets->setCollections(["y" => "held", "z" => null]);
$assets->addToCollection("z", "c");
echo json_encode([$assets->get("x"), $assets->get("y"), $assets->get("z")]), "\n";

echo "-- overrides are reached by name\n";
class MyAssets extends Qon\Assets {
    public function addCss(array $parameters, ?string $version = null, string $collection = "css", $minify = null) { echo "addCss($collection)\n"; return $this; }
    public function get(string $key) { return "get($key)"; }
    public function getOption($key, $defaultValue = null) { return $key === "minify" ? 0 : parent::getOption($key, $defaultValue); }
    public function addToCollection($key, $value) { echo "addToCollection($key)\n"; }
}
$my = new MyAssets;
$my->add("a.css", null, null)->add("b.js");
var_dump($my->getCss(), $my->getJs());

echo "-- failures\n";
$bare = (new ReflectionClass(Qon\Assets::class))->newInstanceWithoutConstructor();
try { $bare->add("a.css"); } catch (RuntimeException $e) { echo $e->getMessage(), "\n"; }
try { $assets->addCss("a.css"); } catch (TypeError $e) { echo $e->getMessage(), "\n"; }
foreach (["minify" => [[1], "css"], "prepare" => [5, "css", 0]] as $m => $args) {
    try { (new ReflectionMethod($assets, $m))->invoke($assets, ...$args); } catch (InvalidArgumentException $e) { echo $e->getMessage(), "\n"; }
}
var_dump((new ReflectionMethod($assets, "minify"))->invoke($assets, null, "css"));
?>
--EXPECT--
-- by kind
array(0) {
}
array(0) {
}
{"css":["<link rel=\"stylesheet\" type=\"text/css\" href=\"/css/app.css\">\n"]}
{"js":["<script type=\"text/javascript\" src=\"/js/q.js?x=1&amp;v=4\"></script>\n","<script type=\"text/javascript\" src=\"/js/app.js?v=3\"></script>\n","<script type=\"text/javascript\" src=\"/js/e.js\"></script>\n","<script type=\"text/javascript\" src=\"/js/z.js?v=0\"></script>\n"]}
[]
{"css":["<link rel=\"stylesheet\" type=\"text/css\" href=\"/app.CSS\">\n","<link rel=\"stylesheet\" type=\"text/javascript\" href=\"/main.css\">\n"],"head":["<style type=\"text/css\">\np { color : red; }\n</style>\n"],"js":["<script type=\"text/javascript\">var a = 1;</script>\n"]}
-- addCss / addJs
{"css":["<link rel=\"stylesheet\" type=\"text/css\" href=\"//cdn.example/x.css\" media=\"all\">\n"],"js":["<script type=\"text/javascript\" src=\"/js/first.js\"></script>\n"],"inline":["<script type=\"text/javascript\">\nif(a<b){}</script>\n"]}
NULL
NULL
array(2) {
  [0]=>
  string(1) "a"
  [1]=>
  string(1) "b"
}
[[],"held",["c"]]
-- overrides are reached by name
addCss(css)
addToCollection(js)
string(8) "get(css)"
string(7) "get(js)"
-- failures
Trying to call method get on a non-object
Qon\Assets::addCss(): Argument #1 ($parameters) must be of type array, string given
Parameter 'content' must be of the type string
Parameter 'uri' must be of the type string
string(0) ""
