--TEST--
Qon\Mvc\FastRoute: public route fields; matches() anchors the expression at both ends
--FILE--
<?php
$r = new Qon\Mvc\FastRoute("GET", ["c" => "user"], "/user/(\d+)", ["id" => "id"]);
var_dump($r->httpMethod, $r->handler, $r->regex, $r->variables);
foreach (["/user/42", "/user/42/edit", "/xuser/42", "/user/42\n", "/user/"] as $uri) {
    echo json_encode($uri), ": ", var_export($r->matches($uri), true), "\n";
}
$r->regex = "/a~b";
var_dump(@$r->matches("/a~b"));
echo error_get_last()["message"], "\n";
$r->regex = "/page/(\d+)";
var_dump($r->matches("/page/3"));
try { new Qon\Mvc\FastRoute("GET", null, "/x", "not an array"); } catch (TypeError $e) { echo $e->getMessage(), "\n"; }
$fresh = (new ReflectionClass(Qon\Mvc\FastRoute::class))->newInstanceWithoutConstructor();
var_dump($fresh->regex, $fresh->matches(""));
?>
--EXPECT--
string(3) "GET"
array(1) {
  ["c"]=>
  string(4) "user"
}
string(11) "/user/(\d+)"
array(1) {
  ["id"]=>
  string(2) "id"
}
"\/user\/42": true
"\/user\/42\/edit": false
"\/xuser\/42": false
"\/user\/42\n": true
"\/user\/": false
bool(false)
Qon\Mvc\FastRoute::matches(): Unknown modifier 'b'
bool(true)
Qon\Mvc\FastRoute::__construct(): Argument #4 ($variables) must be of type array, string given
NULL
bool(true)
