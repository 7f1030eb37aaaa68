--TEST--
Qon\Mvc\Router in silent mode: the "response" service answers 404 or 405; no container is a RuntimeException
--FILE--
<?php
$r = new Qon\Mvc\Router;
$r->addRoute("post", "/post/{id}", null, "POST");
$r->addRoute("other", "/other", null, "DELETE");
var_dump($r->setSilent(1) === $r, $r->getSilent());
try { $r->handle("GET", "/missing"); } catch (Throwable $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }

$di = new Qon\Di;
foreach ([["GET", "/missing"], ["GET", "/post/7"], ["GET", "/other"], ["POST", "/post/7/"]] as [$m, $u]) {
    $res = $r->handle($m, $u);
    if (is_array($res)) { echo "$m $u: route ", json_encode($res), "\n"; continue; }
    echo "$m $u: ", get_class($res), " ", $res->getStatus(), " ", $res->getBody(), ", the service: ", var_export($res === $di->get("response"), true), "\n";
}
var_dump($r->getRoute() === $r->getRoutes()["post"]);

echo "-- a response subclass registered by the application\n";
class MyResponse extends Qon\Http\Response {
    public function getMessage(int $code = 200): string { return "custom $code"; }
}
$di->set("response", new MyResponse);
echo $r->handle("GET", "/nothing")->getBody(), "\n";
?>
--EXPECT--
bool(true)
int(1)
RuntimeException: Trying to call method get on a non-object
GET /missing: Qon\Http\Response 404 Not Found, the service: true
GET /post/7: Qon\Http\Response 405 Method Not Allowed, the service: true
GET /other: Qon\Http\Response 405 Method Not Allowed, the service: true
POST /post/7/: route {"module":"default","handler":"index","action":"index","params":{"id":"7"}}
bool(true)
-- a response subclass registered by the application
custom 404
