--TEST--
Qon\Mvc\View\Engine\Glenk: under NOT_EXIST, a compile folder cleared by another process is compiled anew on the next render, though PHP still has the included file in its realpath cache
--FILE--
<?php
require __DIR__ . "/../../../../include/views.inc";
use Qon\Mvc\View\Engine\Glenk\Compiler;
$dir = view_tree(["views/a.glenk" => "a={{ a|e }}", "views/layouts/l.glenk" => "[{{ content() }}]"]);
new Qon\Di;
$view = new Qon\Mvc\View;
$view->setViewsDir("{$dir}views/");
$view->setEngines([".glenk" => new Qon\Mvc\View\Engine\Glenk($view, null,
    ["compileDir" => "{$dir}c", "compile" => Compiler::NOT_EXIST])]);
$page = function () use ($view) {
    $view->setContent($view->render("a", ["a" => "<x>"]));
    return $view->layout("l");
};
echo $page(), "\n", $page(), "\n";
// Cleared by another process: this one's realpath cache still holds the
// compiled files it included.
exec("rm -rf " . escapeshellarg("{$dir}c"), $out, $status);
var_dump($status, file_exists("{$dir}c"));
echo $page(), "\n";
var_dump(count(glob("{$dir}c/*/*", GLOB_NOSORT)) > 0);
?>
--EXPECT--
[a=&lt;x&gt;]
[a=&lt;x&gt;]
int(0)
bool(false)
[a=&lt;x&gt;]
bool(true)
