--TEST--
Qon\Mvc\Dispatcher: controller naming, the HTTP-method action prefix with its fallbacks (HEAD to GET), and the redirect-loop guard
--FILE--
<?php
namespace Controllers;
class ItemController extends \Qon\Mvc\Controller {
    public function getShowAction($id) { return "get show $id"; }
    public function showAction($id) { return "show $id"; }
    public function saveAction() { return "save"; }
    public function headSaveAction() { return "head save"; }
    public function indexAction() { return "index"; }
}
namespace Main;
$di = new \Qon\Di;
$d = new \Qon\Mvc\Dispatcher;
echo $d->getHandlers(), " ", $d->getHandlerSuffix(), " ", \Qon\Mvc\Dispatcher::REDIRECT_CYCLIC, "\n";
foreach ([["GET", "show"], ["POST", "show"], ["post", "save"], [null, "index"], ["GET", "user-list"],
          // HEAD runs its own action, else the one GET would run.
          ["HEAD", "show"], ["head", "save"], ["Head", "index"], ["HEAD", "user-list"]] as [$m, $a]) {
    $d = new \Qon\Mvc\Dispatcher;
    $d->setMethod($m)->setHandler("item")->setAction($a)->setParams([7]);
    try {
        $d->dispatch();
        echo var_export($m, true), " $a -> ", $d->getActiveMethod(), ": ", $d->getReturnedValue(), "\n";
    } catch (\Qon\Exception $e) {
        echo var_export($m, true), " $a -> ", $d->getActiveMethod(), ": ", $e->getCode(), " ", $e->getMessage(), "\n";
    }
}

// The response counts redirects; the guard runs after the loop.
class Response extends \Qon\Http\Response {
    public function setRedirects($n) { $this->redirects = $n; }
}
$response = new Response;
$di->set("response", $response);
$d = new \Qon\Mvc\Dispatcher;
$d->setMethod("GET")->setHandler("item")->setAction("index");
foreach ([16, 17] as $n) {
    $response->setRedirects($n);
    try { $h = $d->dispatch(); echo $n, ": ", get_class($h), "\n"; }
    catch (\Qon\Exception $e) { echo $n, ": ", $e->getCode(), " ", $e->getMessage(), ", action ran: ", $d->getReturnedValue(), "\n"; }
}
$d->setSilent(true);
$r = $d->dispatch();
var_dump($r === $response, $r->getStatus(), $r->getBody());
// A silent 404 passes through the guard unchanged when redirects are within the limit.
$response->setRedirects(0);
$r = $d->setHandler("nothing")->dispatch();
var_dump($r->getStatus(), $r->getBody());
?>
--EXPECT--
Controllers Controller 5
'GET' show -> getShowAction: get show 7
'POST' show -> showAction: show 7
'post' save -> saveAction: save
NULL index -> IndexAction: index
'GET' user-list -> user-listAction: 3 Action 'user-list' was not found on handler 'item'
'HEAD' show -> getShowAction: get show 7
'head' save -> headSaveAction: head save
'Head' index -> indexAction: index
'HEAD' user-list -> user-listAction: 3 Action 'user-list' was not found on handler 'item'
16: Controllers\ItemController
17: 5 This Webpage has a redirect loop, action ran: index
bool(true)
int(310)
string(18) "Too Many Redirects"
int(404)
string(9) "Not Found"
