--TEST--
Qon\Mvc\App::handle: rendering through a Qon\Mvc\View and a Qon\Http\Response reaches each step of theirs that a subclass overrides, in order, and renders the same as the own classes
--FILE--
<?php
namespace Controllers;
class PageController extends \Qon\Mvc\Controller {
    public function showAction($name) {}
    public function nolayoutAction($name) { $this->view->setMainView(""); }
}
namespace Main;
$dir = sys_get_temp_dir() . "/qon_render_steps_" . getmypid();
@mkdir("$dir/page", 0777, true);
@mkdir("$dir/layouts");
file_put_contents("$dir/page/show.phtml", "<p><?= \$name ?></p>");
file_put_contents("$dir/page/nolayout.phtml", "[<?= \$name ?>]");
file_put_contents("$dir/layouts/index.phtml", "<body><?= \$this->getContent() ?></body>");

$log = [];
class View extends \Qon\Mvc\View {
    public function getFile() { $GLOBALS["log"][] = "getFile"; return parent::getFile(); }
    public function setSilent($silent) { $GLOBALS["log"][] = "setSilent(" . var_export($silent, true) . ")"; return parent::setSilent($silent); }
    public function setFile($file) { $GLOBALS["log"][] = "setFile($file)"; return parent::setFile($file); }
    public function count(): int { $GLOBALS["log"][] = "count"; return parent::count(); }
    public function merge(array $data) { $GLOBALS["log"][] = "merge(" . json_encode($data) . ")"; return parent::merge($data); }
    public function render($file = null, $data = []) { $GLOBALS["log"][] = "render(" . func_num_args() . ")"; return parent::render($file, $data); }
    public function setContent($content) { $GLOBALS["log"][] = "setContent($content)"; return parent::setContent($content); }
    public function getMainView() { $GLOBALS["log"][] = "getMainView"; return parent::getMainView(); }
    public function layout($file = null, $data = []) { $GLOBALS["log"][] = "layout($file)"; return parent::layout($file, $data); }
}
class Response extends \Qon\Http\Response {
    public function setBody($body) { $GLOBALS["log"][] = "setBody($body)"; return parent::setBody($body); }
}
class Router {
    public function __construct(public $action) {}
    public function handle($method = null, $uri = null) {
        return ["module" => null, "handler" => "page", "action" => $this->action, "params" => ["name" => "Ann"]];
    }
}
function road($action, $view, $response) {
    $di = new \Qon\Di;
    $app = new \Qon\Mvc\App($di);
    $di->set("router", new Router($action));
    $di->set("dispatcher", new \Qon\Mvc\Dispatcher);
    $di->set("view", $view->setViewsDir($GLOBALS["dir"] . "/")->setMainView("index"));
    $di->set("response", $response);
    ob_start();
    $body = $app->handle("GET", "/")->getBody();
    ob_end_clean();
    return $body;
}
foreach (["show", "nolayout"] as $action) {
    $log = [];
    $own = road($action, new \Qon\Mvc\View, new \Qon\Http\Response);
    $sub = road($action, new View, new Response);
    echo "$action: ", $own, $own === $sub ? " (same)" : " differs: $sub", "\n    ", implode("\n    ", $log), "\n";
}
array_map("unlink", glob("$dir/*/*"));
array_map("rmdir", glob("$dir/*"));
rmdir($dir);
?>
--EXPECT--
show: <body><p>Ann</p></body> (same)
    getFile
    setSilent(true)
    setFile(page/show)
    count
    merge({"name":"Ann"})
    render(0)
    merge([])
    setContent(<p>Ann</p>)
    getMainView
    layout(index)
    render(2)
    merge([])
    setBody(<body><p>Ann</p></body>)
nolayout: [Ann] (same)
    getFile
    setSilent(true)
    setFile(page/nolayout)
    count
    merge({"name":"Ann"})
    render(0)
    merge([])
    setContent([Ann])
    getMainView
    setBody([Ann])
