--TEST--
Qon\Mvc\View: an action's view inside its layout, partials, the variables each file sees, and the render errors
--FILE--
<?php
require __DIR__ . "/../../include/views.inc";
$dir = view_tree([
    "posts/show.phtml" => '<h1><?= $title ?></h1><?php $local = "from show"; ?><?= $this->partial("menu", ["active" => "posts"]) ?>',
    "partials/menu.phtml" => '<nav><?= $active ?>,<?= $local ?>,<?= $front ?></nav>',
    "layouts/index.phtml" => '<main><?= $this->getContent() ?></main><?= $active ?>',
    "layouts/print.phtml" => '<print><?= $this->getContent() ?></print>',
    "layouts/raw.phtml" => '[<?= var_export($this->getContent(), true) ?>]',
    "boom.phtml" => 'x<?php throw new DomainException("in the view"); ?>',
]);
function show(callable $fn) {
    try { echo json_encode($fn(), JSON_UNESCAPED_SLASHES), "\n"; } catch (Throwable $e) { echo get_class($e), ": ", str_replace($GLOBALS["dir"], "DIR/", $e->getMessage()), "\n"; }
}
$front = "front script";

echo "-- the front controller's sequence\n";
$view = (new Qon\Mvc\View)->setViewsDir($dir);
if ($view->getContent() === null) {
    if (!$view->getFile()) $view->setSilent(true)->setFile("posts/show");
    if ($view->count() === 0) $view->merge(["title" => "Hello"]);
    $view->setContent($view->render());
}
echo $view->getMainView() ? $view->layout($view->getMainView()) : $view->getContent(), "\n";
show(fn() => [$view->getFile(), $view->getData(), $title, $local, $active]);
show(fn() => [$view->layout("print"), $view->layout(""), $view->layout("0"), $view->layout(0), $view->getFile()]);
show(fn() => $view->load("layouts/raw", ["more" => 1]) . " " . (new Qon\Mvc\View)->setViewsDir($dir)->layout("raw"));
show(fn() => $view->setLayout("print")->layout());
show(fn() => $view->setMainView(null)->setLayoutsDir("")->setPartialsDir("layouts/")->partial("raw"));

echo "-- every render adds its variables; a failing engine still added them\n";
$view = (new Qon\Mvc\View)->setViewsDir($dir);
show(fn() => $view->render("boom", ["seen" => 1]));
show(fn() => [$view->getData(), ob_get_level()]);
show(fn() => $view->render("nothing", ["unseen" => 1]));
show(fn() => $view->getData());

echo "-- the file to render\n";
foreach ([null, "", "0", 0, false, []] as $file) {
    show(fn() => (new Qon\Mvc\View)->setFile($file)->render());
}
show(fn() => (new Qon\Mvc\View("0"))->render());
show(fn() => (new Qon\Mvc\View)->render());
show(fn() => (new Qon\Mvc\View("posts/show", ["title" => "built"]))->setViewsDir($dir)->render(null, ["front" => "data", "active" => 1, "local" => 2]));
show(fn() => (new Qon\Mvc\View)->render("x", null));
show(fn() => (new Qon\Mvc\View)->partial([]));

echo "-- a view as a string\n";
show(fn() => (string) (new Qon\Mvc\View("layouts/raw"))->setViewsDir($dir));
show(fn() => (string) (new Qon\Mvc\View("nothing"))->setViewsDir($dir)->setSilent(true));
show(fn() => (new Qon\Mvc\View("nothing"))->setViewsDir($dir)->setSilent(true)->__toString());
?>
--EXPECT--
-- the front controller's sequence
<main><h1>Hello</h1><nav>posts,from show,front script</nav></main>posts
["layouts/index",{"title":"Hello","active":"posts"},"Hello","from show","posts"]
["<print><h1>Hello</h1><nav>posts,from show,front script</nav></print>","<main><h1>Hello</h1><nav>posts,from show,front script</nav></main>posts","<main><h1>Hello</h1><nav>posts,from show,front script</nav></main>posts","<main><h1>Hello</h1><nav>posts,from show,front script</nav></main>posts","layouts/index"]
"['<h1>Hello</h1><nav>posts,from show,front script</nav>'] [NULL]"
"<print><h1>Hello</h1><nav>posts,from show,front script</nav></print>"
"['<h1>Hello</h1><nav>posts,from show,front script</nav>']"
-- every render adds its variables; a failing engine still added them
DomainException: in the view
[{"seen":1},0]
Qon\Exception: The requested view DIR/nothing.phtml could not be found
{"seen":1}
-- the file to render
Qon\Exception: You must set the file to use within your view before rendering
Qon\Exception: You must set the file to use within your view before rendering
Qon\Exception: You must set the file to use within your view before rendering
Qon\Exception: You must set the file to use within your view before rendering
Qon\Exception: You must set the file to use within your view before rendering
Qon\Exception: You must set the file to use within your view before rendering
Qon\Exception: You must set the file to use within your view before rendering
Qon\Exception: You must set the file to use within your view before rendering
"<h1>built</h1><nav>posts,2,data</nav>"
TypeError: Qon\Mvc\View::render(): Argument #2 ($data) must be of type array, null given
TypeError: Qon\Mvc\View::partial(): Argument #1 ($file) must be of type string, array given
-- a view as a string
"[NULL]"
Error: Method Qon\Mvc\View::__toString() must return a string value
Error: Method Qon\Mvc\View::__toString() must return a string value
