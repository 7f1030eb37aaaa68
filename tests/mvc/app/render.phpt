--TEST--
Qon\Mvc\App::handle: automatic rendering of the action's view, its defaults, and the cases that skip it
--FILE--
<?php
namespace Controllers;
class PageController extends \Qon\Mvc\Controller {
    public function plainAction($id, $slug) {}
    public function fileAction() { $this->view->setFile("custom/file"); }
    public function varsAction() { $this->view->set("own", 1); }
    public function contentAction() { $this->view->setContent("ready"); }
    public function nomainAction() { $this->view->mainView = ""; $this->view->set("v", 1); }
    public function bodyAction() { $this->response->setBody(""); }
    public function missingAction() {}
}
class GuardController extends \Qon\Mvc\Controller {
    public function before() { return $this->dispatcher->getAction() === "redirect" ? $this->response->redirect("login") : false; }
    public function secretAction() { \StandinLog::add("secret ran"); }
    public function redirectAction() { \StandinLog::add("redirect ran"); }
}
class ViewlessController { public function indexAction() {} }
namespace Main;
require __DIR__ . "/../../include/road_standins.php";

function road($handler, $action, $autoRender = true) {
    $di = new \Qon\Di;
    $app = new \Qon\Mvc\App($di);
    $app->setAutoRender($autoRender);
    $di->set("router", new \StandinRouter(["module" => null, "handler" => $handler, "action" => $action, "params" => ["id" => 3, "slug" => "a-b"]]));
    $di->set("dispatcher", new \Qon\Mvc\Dispatcher);
    $di->set("view", new \StandinView);
    $response = $app->handle("GET", "/");
    $log = implode("\n", array_filter(\StandinLog::$lines, fn($l) => strncmp($l, "router.", 7) !== 0));
    \StandinLog::$lines = [];
    printf("%-16s %s\n%s", "$handler/$action" . ($autoRender ? "" : " (off)"), standin_show($response->getBody()),
        $log === "" ? "" : "    " . str_replace("\n", "\n    ", $log) . "\n");
    return $response;
}
road("page", "plain");           // no file: handler/action, silently, with the route parameters
road("page", "file");            // a file set by the action, silent unchanged
road("page", "vars");            // variables already set: no parameters merged
road("page", "content");         // content already there: only the layout
road("page", "nomain");          // no main view: the content is the body
road("page", "body");            // a body set by the action, even empty, switches rendering off
road("page", "missing");         // a missing default view renders nothing instead of failing
road("page", "plain", false);    // rendering off: the body stays null
road("guard", "secret");         // before() refused the route: the protected page is not rendered
$r = road("guard", "redirect");  // before() answered with a response: it is sent as it is
var_dump($r->getStatus(), $r->getHeader("Location"));
road("viewless", "index", false);
try { road("viewless", "index"); } catch (\RuntimeException $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
?>
--EXPECT--
page/plain       '[layouts/index: <page/plain {"id":3,"slug":"a-b"}>]'
    view.setSilent(true)
    view.setFile('page/plain')
    view.setContent('<page/plain {"id":3,"slug":"a-b"}>')
page/file        '[layouts/index: <custom/file {"id":3,"slug":"a-b"}>]'
    view.setFile('custom/file')
    view.setContent('<custom/file {"id":3,"slug":"a-b"}>')
page/vars        '[layouts/index: <page/vars {"own":1}>]'
    view.setSilent(true)
    view.setFile('page/vars')
    view.setContent('<page/vars {"own":1}>')
page/content     '[layouts/index: ready]'
    view.setContent('ready')
page/nomain      '<page/nomain {"v":1}>'
    view.setSilent(true)
    view.setFile('page/nomain')
    view.setContent('<page/nomain {"v":1}>')
page/body        ''
page/missing     '[layouts/index: ]'
    view.setSilent(true)
    view.setFile('page/missing')
    view.setContent(NULL)
page/plain (off) NULL
guard/secret     NULL
guard/redirect   NULL
int(302)
string(6) "/login"
viewless/index (off) NULL
RuntimeException: Trying to call method getcontent on a non-object
