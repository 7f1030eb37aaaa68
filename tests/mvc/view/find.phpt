--TEST--
Qon\Mvc\View::render finds the view file below the views directories, by its extension or by each engine's
--FILE--
<?php
require __DIR__ . "/../../include/views.inc";
$root = view_tree([
    "a/x.phtml" => "", "a/x.glenk" => "", "b/x.phtml" => "", "b/x.glenk" => "", "b/only-b.glenk" => "",
    "a/post.glenk" => "", "a/post.glenk.phtml" => "", "a/page.html" => "", "a/release-1.2/index.phtml" => "",
    "a/Index.PHTML" => "", "a/folder.phtml/" => "", "a/0.phtml" => "", "viewsindex.phtml" => "",
]);
// An engine that shows what it was asked to render.
class Probe extends Qon\Mvc\View\Engine {
    function render($path, $data = []) { return "[" . $this->options["name"] . " " . str_replace($GLOBALS["root"], "", $path) . "]"; }
}
function probe_view($dirs) {
    $view = new Qon\Mvc\View;
    $view->setEngines([".phtml" => new Probe($view, null, ["name" => "php"]), ".glenk" => new Probe($view, null, ["name" => "glenk"])]);
    return $view->setViewsDir($dirs);
}
$a = $root . "a/";
$b = $root . "b/";
foreach ([
    "outer loop engines, inner directories" => [[$a, $b], "x"],
    "second directory" => [[$a, $b], "only-b"],
    "own extension, its engine only" => [[$a], "post.glenk"],
    "own extension, first directory that has it" => [[$b, $a], "x.glenk"],
    "dots in a folder are not an extension" => [[$a], "release-1.2/index"],
    "extension with no engine: nothing tried" => [[$a], "page.html"],
    "the lookup is case-sensitive" => [[$a], "Index.PHTML"],
    "a folder counts as existing" => [[$a], "folder"],
    "a views directory without its slash" => [$root . "views", "index"],
    "the file named 0 with its extension" => [$a, "0.phtml"],
    "no directories" => [[], "x"],
    "a NUL byte never matches" => [$a, "x\0.phtml"],
] as $title => [$dirs, $file]) {
    try {
        $out = probe_view($dirs)->render($file);
    } catch (Qon\Exception $e) {
        $out = $e->getMessage();
    }
    printf("%-45s %s\n", $title, str_replace([$root, "\0"], ["", "\\0"], $out));
}

echo "-- no views directory: paths relative to the working directory\n";
chdir($a);
echo probe_view(null)->render("x"), "\n";

echo "-- silent: a miss renders null and changes nothing but the file\n";
$view = probe_view([$a])->setSilent(1)->setContent("kept");
$view->set("before", 1);
var_dump($view->render("missing", ["added" => 2]), $view->getContent(), $view->getData(), $view->getFile());
?>
--EXPECT--
outer loop engines, inner directories         [php a/x.phtml]
second directory                              [glenk b/only-b.glenk]
own extension, its engine only                [glenk a/post.glenk]
own extension, first directory that has it    [glenk b/x.glenk]
dots in a folder are not an extension         [php a/release-1.2/index.phtml]
extension with no engine: nothing tried       The requested view page.html could not be found
the lookup is case-sensitive                  The requested view Index.PHTML could not be found
a folder counts as existing                   [php a/folder.phtml]
a views directory without its slash           [php viewsindex.phtml]
the file named 0 with its extension           [php a/0.phtml]
no directories                                The requested view x could not be found
a NUL byte never matches                      The requested view a/x\0.phtml could not be found
-- no views directory: paths relative to the working directory
[php x.phtml]
-- silent: a miss renders null and changes nothing but the file
NULL
string(4) "kept"
array(1) {
  ["before"]=>
  int(1)
}
string(7) "missing"
