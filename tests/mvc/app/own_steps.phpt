--TEST--
Qon\Mvc\App: the steps of the road reached by name (router handle, response getBody/send/getMessage/getRedirects/getLoops, header bag send, container set/has) take a subclass's override, and the own classes answer the same
--CGI--
--FILE--
<?php
namespace Controllers;
class PageController extends \Qon\Mvc\Controller {
    public function showAction($name) { $this->response->setBody("Hello, $name!"); }
}
namespace Main;
require __DIR__ . "/../../include/road_standins.php";
function log($s) { \StandinLog::add($s); }
class Router extends \Qon\Mvc\Router {
    public function handle(?string $method = null, ?string $uri = null) { log("handle($method, $uri)"); return parent::handle($method, $uri); }
}
class Response extends \Qon\Http\Response {
    public function __construct() { parent::__construct(); $this->headers = new Bag; $this->headers->set("X-Own", "no"); }
    public function getBody() { log("getBody"); return parent::getBody(); }
    public function send() { log("send"); return parent::send(); }
    public function getMessage(int $code = 200): string { log("getMessage($code)"); return parent::getMessage($code); }
    public function getRedirects() { log("getRedirects"); return parent::getRedirects(); }
    public function getLoops() { log("getLoops"); return parent::getLoops(); }
}
class Bag extends \Qon\Http\Response\Headers {
    public function send(): bool { log("headers.send"); return parent::send(); }
}
class Di extends \Qon\Di {
    public function set(?string $key, $value) { log("set($key)"); return parent::set($key, $value); }
    public function has(?string $key): bool { if ($key === "session") log("has($key)"); return parent::has($key); }
}
// Everything is printed at the end, so that headers are not sent before then.
ob_start();
$out = [];
function road(\Qon\Di $di, string $router, string $response) {
    $di->set("router", $r = new $router);
    $r->addRoute("page", "/page/{name}")->setDefaults(["controller" => "page", "action" => "show"]);
    $di->set("response", new $response);
    $app = new \Qon\Mvc\App($di);
    ob_start();
    $sent = $app->handle("GET", "/page/World");
    $body = ob_get_clean();
    $GLOBALS["out"][] = get_class($sent) . " " . var_export($sent->getBody(), true) . " printed '$body'; "
        . implode(" ", \StandinLog::$lines) . " | " . implode(", ", headers_list());
    \StandinLog::$lines = [];
    header_remove();
}
road(new \Qon\Di, \Qon\Mvc\Router::class, \Qon\Http\Response::class);
road(new Di, Router::class, Response::class);
// A status that is not an integer reaches getMessage by name, converted.
$r = (new \Qon\Http\Response)->setStatus("404");
$r->send();
$out[] = implode(", ", headers_list());
ob_end_clean();
echo implode("\n", $out), "\n";
?>
--EXPECT--
Qon\Http\Response 'Hello, World!' printed '';  | Status: 200 OK, Content-type: text/html;charset=UTF-8
Main\Response 'Hello, World!' printed ''; set(router) set(response) set(app) set(request) handle(GET, /page/World) set(dispatcher) getRedirects getLoops set(view) getBody send getMessage(200) has(session) headers.send getBody | Status: 200 OK, X-Own: no
Status: 404 Not Found, Content-type: text/html;charset=UTF-8
