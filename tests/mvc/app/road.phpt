--TEST--
Qon\Mvc\App::handle: the road through router, dispatcher, hooks and send, with the values each step receives
--FILE--
<?php
namespace Controllers;
class ItemController extends \Qon\Mvc\Controller {
    public function showAction($id) { \StandinLog::add("showAction($id)"); }
    public function jsonAction() { return $this->response->setContent("{}"); }
}
namespace Main;
require __DIR__ . "/../../include/road_standins.php";
class LoggingDi extends \Qon\Di {
    public $logging = false;
    public function get(?string $key, $parameters = null) { if ($this->logging) \StandinLog::add("get($key)"); return parent::get($key, $parameters); }
}
class LoggingDispatcher extends \Qon\Mvc\Dispatcher {
    public function setModules($v) { \StandinLog::add("setModules(" . standin_show($v) . ")"); return parent::setModules($v); }
    public function setMethod($v) { \StandinLog::add("setMethod(" . standin_show($v) . ")"); return parent::setMethod($v); }
    public function setModule($v) { \StandinLog::add("setModule(" . standin_show($v) . ")"); return parent::setModule($v); }
    public function setHandler($v) { \StandinLog::add("setHandler(" . standin_show($v) . ")"); return parent::setHandler($v); }
    public function setAction($v) { \StandinLog::add("setAction(" . standin_show($v) . ")"); return parent::setAction($v); }
    public function setParams($v) { \StandinLog::add("setParams(" . standin_show($v) . ")"); return parent::setParams($v); }
    public function dispatch() { \StandinLog::add("dispatch()"); return parent::dispatch(); }
}
$di = new LoggingDi;
$app = new \Qon\Mvc\App($di);
var_dump($di->get("app") === $app, $app->getAutoRender(), $app->getModules());
$router = new \StandinRouter(["module" => null, "handler" => "item", "action" => "show", "params" => ["id" => 9]]);
$di->set("router", $router);
$di->set("dispatcher", new LoggingDispatcher);
$di->set("view", new \StandinView);
foreach (["app.after.router.handle", "app.after.dispatcher.dispatch", "app.after.handle"] as $hook) {
    $di->hook($hook, function (...$args) use ($hook) { \StandinLog::add("hook $hook(" . implode(", ", array_map("standin_show", $args)) . ")"); });
}
$di->logging = true;
$sent = $app->handle("GET", "/item/9");
$di->logging = false;
echo \StandinLog::take(), "\n";
var_dump($sent === $di->get("response"), $sent->getBody());

// An action that returns a response: the hook sees it, nothing is rendered.
$di->set("response", new \Qon\Http\Response);
$router->result = ["module" => null, "handler" => "item", "action" => "json", "params" => []];
$sent = $app->handle("GET", "/item/json");
echo \StandinLog::take(), "\n";
var_dump($sent->getBody(), $di->get("view")->getContent());

// A router that answers with a response: the dispatcher is fetched but not used.
$router->result = (new \Qon\Http\Response)->setStatus(404)->setBody("Not Found");
$di->logging = true;
$sent = $app->handle("GET", "/nowhere");
$di->logging = false;
echo \StandinLog::take(), "\n";
var_dump($sent === $router->result);

// A route result missing keys passes null with a notice per key.
$di->set("dispatcher", new LoggingDispatcher);
$di->set("response", new \Qon\Http\Response);
$router->result = ["handler" => "item", "action" => "show", "params" => [1]];
$app->handle("GET", "/x");
echo \StandinLog::take(), "\n";
?>
--EXPECTF--
bool(true)
bool(true)
NULL
get(request)
get(router)
router.handle('GET', '/item/9')
get(dispatcher)
hook app.after.router.handle(array (  'module' => NULL,  'handler' => 'item',  'action' => 'show',  'params' =>   array (    'id' => 9,  ),))
setModules(NULL)
setMethod('GET')
setModule(NULL)
setHandler('item')
setAction('show')
setParams(array (  'id' => 9,))
dispatch()
get(response)
showAction(9)
get(response)
hook app.after.dispatcher.dispatch(Controllers\ItemController)
get(response)
get(view)
view.setSilent(true)
view.setFile('item/show')
view.setContent('<item/show {"id":9}>')
hook app.after.handle(Qon\Http\Response)
bool(true)
string(37) "[layouts/index: <item/show {"id":9}>]"
router.handle('GET', '/item/json')
hook app.after.router.handle(array (  'module' => NULL,  'handler' => 'item',  'action' => 'json',  'params' =>   array (  ),))
setModules(NULL)
setMethod('GET')
setModule(NULL)
setHandler('item')
setAction('json')
setParams(array ())
dispatch()
hook app.after.dispatcher.dispatch(Qon\Http\Response)
hook app.after.handle(Qon\Http\Response)
string(2) "{}"
string(20) "<item/show {"id":9}>"
get(request)
get(router)
router.handle('GET', '/nowhere')
get(dispatcher)
hook app.after.router.handle(Qon\Http\Response)
hook app.after.handle(Qon\Http\Response)
bool(true)

Notice: Undefined index: module in %s on line %d
router.handle('GET', '/x')
hook app.after.router.handle(array (  'handler' => 'item',  'action' => 'show',  'params' =>   array (    0 => 1,  ),))
setModules(NULL)
setMethod('GET')
setModule(NULL)
setHandler('item')
setAction('show')
setParams(array (  0 => 1,))
dispatch()
showAction(1)
hook app.after.dispatcher.dispatch(Controllers\ItemController)
hook app.after.handle(Qon\Http\Response)
