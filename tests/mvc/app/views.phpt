--TEST--
Qon\Mvc\App with the real view: the action's view inside its layout, partials, the variables a view sees, silent defaults, a view that throws
--SKIPIF--
<?php if (!method_exists("Qon\\Mvc\\View", "setViewsDir")) die("skip Qon\\Mvc\\View is not built yet"); ?>
--FILE--
<?php
namespace Controllers;
class PostsController extends \Qon\Mvc\Controller {
    public function showAction($id, $slug) { $this->view->set("title", "Post $id"); }
    public function plainAction($id) {}
    public function missingAction() {}
    public function brokenAction() {}
    public function bareAction() { $this->view->setMainView(""); $this->view->set("title", "bare"); }
}
namespace Main;
require __DIR__ . "/../../include/road_standins.php";
$dir = sys_get_temp_dir() . "/qon-views-" . getmypid();
$files = [
    "layouts/index.phtml" => '<main title="<?= $title ?? "-" ?>"><?= $this->getContent() ?></main>',
    "posts/show.phtml" => '<h1><?= $title ?></h1><?= $this->partial("meta", ["by" => "Ada"]) ?>',
    "partials/meta.phtml" => '<p>#<?= $id ?> <?= $slug ?> by <?= $by ?></p>',
    "posts/plain.phtml" => 'id=<?= $id ?>, vars=<?= implode(",", array_keys(get_defined_vars())) ?>',
    "posts/broken.phtml" => 'partial output<?php throw new \LogicException("view failed"); ?>',
    "posts/bare.phtml" => '<?= $title ?>',
];
foreach ($files as $name => $code) { @mkdir(dirname("$dir/$name"), 0777, true); file_put_contents("$dir/$name", $code); }
foreach ([["show", ["id" => 7, "slug" => "hello"]], ["plain", ["id" => 8]], ["missing", []], ["bare", []], ["broken", []]] as [$action, $params]) {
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
foreach (array_keys($files) as $name) unlink("$dir/$name");
foreach (["layouts", "posts", "partials", ""] as $d) rmdir("$dir/$d");
\StandinLog::take();
?>
--EXPECTF--
show: '<main title="Post 7"><h1>Post 7</h1><p>#7 hello by Ada</p></main>'
plain: '<main title="-">id=8, vars=id</main>'
missing: '<main title="-"></main>'
bare: 'bare'
broken: LogicException: view failed, printed '', buffers %d
