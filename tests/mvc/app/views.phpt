--TEST--
Qon\Mvc\App with the real view: the action's view inside its layout, partials, the variables a view sees, silent defaults, a view that throws
--SKIPIF--
<?php if (!method_exists("Qon\\Mvc\\View", "setViewsDir")) die("skip Qon\\Mvc\\View is not built yet"); ?>
--FILE--
<?php
namespace Controllers;
class PostsController extends \Qon\Mvc\Controller {
    public function showAction($id, $slug) {}
    public function ownAction($id) { $this->view->set("title", "own variables"); }
    public function missingAction() {}
    public function brokenAction() {}
    public function bareAction() { $this->view->setMainView(""); $this->view->set("title", "bare"); }
}
namespace Main;
require __DIR__ . "/../../include/road_standins.php";
$dir = sys_get_temp_dir() . "/qon-views-" . getmypid();
$files = [
    "layouts/index.phtml" => '<main title="<?= $title ?? "-" ?>"><?= $this->getContent() ?></main>',
    "posts/show.phtml" => '<h1><?= $slug ?></h1><?= $this->partial("meta", ["by" => "Ada"]) ?>',
    "partials/meta.phtml" => '<p>#<?= $id ?> by <?= $by ?></p>',
    "posts/own.phtml" => '<?= $title ?>: id is <?= isset($id) ? "set" : "not set" ?>',
    "posts/broken.phtml" => 'partial output<?php throw new \LogicException("view failed"); ?>',
    "posts/bare.phtml" => '<?= $title ?>',
];
foreach ($files as $name => $code) { @mkdir(dirname("$dir/$name"), 0777, true); file_put_contents("$dir/$name", $code); }
// The view's variables become variables of the code that asked for the
// page, so every page is asked for from a function of its own.
function page(string $dir, string $action, array $params) {
    $di = new \Qon\Di;
    $app = new \Qon\Mvc\App($di);
    $di->set("router", new \StandinRouter(["module" => null, "handler" => "posts", "action" => $action, "params" => $params]));
    $di->set("dispatcher", new \Qon\Mvc\Dispatcher);
    $di->set("view", (new \Qon\Mvc\View)->setViewsDir("$dir/"));
    ob_start();
    try {
        $body = $app->handle("GET", "/")->getBody();
        $out = ob_get_clean();
        echo "$action: ", var_export($body, true), $out !== "" ? " (printed: $out)" : "", "\n";
    } catch (\Throwable $e) {
        $out = ob_get_clean();
        echo "$action: ", get_class($e), ": ", $e->getMessage(), ", printed ", var_export($out, true), ", buffers ", ob_get_level(), "\n";
    }
}
foreach ([["show", ["id" => 7, "slug" => "hello"]], ["own", ["id" => 8]], ["missing", []], ["bare", []], ["broken", []]] as [$action, $params]) {
    page($dir, $action, $params);
}
foreach (array_keys($files) as $name) unlink("$dir/$name");
foreach (["layouts", "posts", "partials", ""] as $d) rmdir("$dir/$d");
\StandinLog::take();
?>
--EXPECT--
show: '<main title="-"><h1>hello</h1><p>#7 by Ada</p></main>'
own: '<main title="own variables">own variables: id is not set</main>'
missing: '<main title="-"></main>'
bare: 'bare'
broken: LogicException: view failed, printed '', buffers 0
