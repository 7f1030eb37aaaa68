--TEST--
Qon\Mvc\App::handle in silent mode: the dispatcher's answers are sent as responses with the status and its reason phrase
--FILE--
<?php
namespace Controllers;
class LoopController extends \Qon\Mvc\Controller { public function spinAction() { $this->dispatcher->forward(["action" => "spin"]); } }
class PageController extends \Qon\Mvc\Controller { public function indexAction() {} }
namespace Main;
require __DIR__ . "/../../include/road_standins.php";
class Response extends \Qon\Http\Response { public function setRedirects($n) { $this->redirects = $n; return $this; } }
foreach ([["ghost", "index", 0], ["page", "nothing", 0], ["loop", "spin", 0], ["page", "index", 17]] as [$handler, $action, $redirects]) {
    $di = new \Qon\Di;
    $app = new \Qon\Mvc\App($di);
    $di->set("router", new \StandinRouter(["module" => null, "handler" => $handler, "action" => $action, "params" => []]));
    $di->set("dispatcher", (new \Qon\Mvc\Dispatcher)->setSilent(true));
    $di->set("response", (new Response)->setRedirects($redirects));
    $di->set("view", new \StandinView);
    $di->hook("app.after.dispatcher.dispatch", function ($r) { echo "  hook got ", get_class($r), "\n"; });
    $r = $app->handle("GET", "/");
    echo "$handler/$action: ", $r->getStatus(), " ", $r, "\n";
}
\StandinLog::take();
?>
--EXPECT--
  hook got Main\Response
ghost/index: 404 Not Found
  hook got Main\Response
page/nothing: 404 Not Found
  hook got Main\Response
loop/spin: 508 Loop Detected
  hook got Main\Response
page/index: 310 Too Many Redirects
