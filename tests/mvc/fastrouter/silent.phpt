--TEST--
Qon\Mvc\FastRouter silent mode: 404 and 405 answered through the "response" service; the last route result stays
--FILE--
<?php
$r = (new Qon\Mvc\FastRouter)->setRoutes([["GET", "/users/{id}", ["controller" => "users"]]]);
try { $r->setSilent(true)->handle("GET", "/nowhere"); } catch (RuntimeException $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
$r->setSilent(false);
$r->handle("GET", "/users/1");
$di = new Qon\Di;
var_dump($r->setSilent(true) === $r);
foreach ([["GET", "/nowhere"], ["POST", "/users/2"]] as [$method, $uri]) {
    $response = $r->handle($method, $uri);
    echo get_class($response), " ", $response->getStatus(), " ", $response->getBody(), "\n";
}
var_dump($r->getMethod(), $r->getParams());
$r->setSilent(false);
foreach ([["GET", "/nowhere"], ["POST", "/users/2"]] as [$method, $uri]) {
    try { $r->handle($method, $uri); } catch (Qon\Exception $e) { echo $e->getCode(), " ", $e->getMessage(), "\n"; }
}
?>
--EXPECT--
RuntimeException: Trying to call method get on a non-object
bool(true)
Qon\Http\Response 404 Not Found
Qon\Http\Response 405 Method Not Allowed
string(3) "GET"
array(1) {
  ["id"]=>
  string(1) "1"
}
0 The requested route could not be found
2 A request was made of a resource using a request method not supported by that resource
