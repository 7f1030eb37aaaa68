--TEST--
Qon\Http\Response: defaults, setters and the status given to the constructor
--FILE--
<?php
$r = new Qon\Http\Response();
var_dump($r->getStatus(), $r->getBody(), (string)$r, $r->getHeaders(), $r->getProtocolVersion(), $r->getLoops(), $r->getRedirects());
var_dump($r->setBody([1])->getBody(), $r->setProtocolVersion(1.0)->getProtocolVersion(), $r->setLoops("3")->getLoops());

$c = new Qon\Http\Response(null, "404");
var_dump($c->getStatus());
try { new Qon\Http\Response(null, "abc"); } catch (TypeError $e) { echo get_class($e), "\n"; }
?>
--EXPECT--
int(200)
NULL
string(0) ""
array(1) {
  ["Content-Type"]=>
  string(9) "text/html"
}
string(8) "HTTP/1.1"
int(16)
int(0)
array(1) {
  [0]=>
  int(1)
}
float(1)
string(1) "3"
int(404)
TypeError
