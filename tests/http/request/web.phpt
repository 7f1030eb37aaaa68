--TEST--
Qon\Http\Request: a real form post with a query string, read through the bags
--SKIPIF--
<?php if (!getenv("TEST_PHP_CGI_EXECUTABLE")) die("skip php-cgi not available"); ?>
--GET--
_url=/post/list&page=2&empty=&0=zero&n=abc12&both=from-get
--POST--
title=Hello+World&_url=/form&tags[]=a&tags[]=b&both=from-post
--ENV--
HTTP_USER_AGENT=qon-test/1.0
HTTP_REFERER=http://example.test/from
HTTP_X_REQUESTED_WITH=XMLHttpRequest
--FILE--
<?php
new Qon\Di;
$r = new Qon\Http\Request;
var_dump($r instanceof Qon\Http\Request\RequestInterface, $r instanceof Qon\Arr);
var_dump($r->getMethod(), $r->isPost(), $r->isGet(), $r->isAjax(), $r->getUserAgent(), $r->getHTTPReferer());

echo "-- query\n";
var_dump($r->getQuery("page"), $r->getQuery("page", "int"), $r->getQuery("0"), $r->getQuery(0));
var_dump($r->getQuery("empty"), $r->getQuery("empty", null, "d", false), $r->getQuery("missing", "int", 1));
var_dump($r->getQuery("n", "int|bool"), $r->hasGet("_url"), $r->getQuery("_url"));
$bag = $r->getQuery();
var_dump($bag instanceof Qon\Arr, $bag === $r->getQuery(""), $r->hasGet("_url"), $r->getQuery("_url", null, "gone"));
var_dump($r->get("_url"), $r->hasRequest("_url"));       // $_REQUEST still has it
$_GET["late"] = "x";
var_dump($r->hasGet("late"), $r->getQuery("late"));
$bag->set("added", "seen");
var_dump($r->getQuery("added"), isset($_GET["added"]));

echo "-- form\n";
var_dump($r->getPost("title", "upper"), $r->getPost("tags"), $r->hasPost("_url"), $r->getPost()->get("_url"));
var_dump($r->get("both"), $r->getQuery("both"), $r->getPost("both"));
try { $r->getPost("title", "nope"); } catch (Qon\Exception $e) { echo $e->getMessage(), "\n"; }

echo "-- server and files\n";
var_dump($r->hasServer("HTTP_USER_AGENT"), $r->getServer("REQUEST_METHOD"), $r->getServer("NOPE", "dflt"));
var_dump($r->getServer() === $r->getServer(""), $r->getFiles(), $r->getFiles("upload", "none"), $r->hasFile("upload"));
?>
--EXPECT--
bool(true)
bool(true)
string(4) "POST"
bool(true)
bool(false)
bool(true)
string(12) "qon-test/1.0"
string(24) "http://example.test/from"
-- query
string(1) "2"
int(2)
string(4) "zero"
string(4) "zero"
string(0) ""
string(1) "d"
int(1)
bool(false)
bool(true)
string(10) "/post/list"
bool(true)
bool(true)
bool(false)
string(4) "gone"
string(5) "/form"
bool(true)
bool(false)
NULL
string(4) "seen"
bool(false)
-- form
string(11) "HELLO WORLD"
array(2) {
  [0]=>
  string(1) "a"
  [1]=>
  string(1) "b"
}
bool(true)
string(5) "/form"
string(9) "from-post"
string(8) "from-get"
string(9) "from-post"
Filter 'nope' is not supported
-- server and files
bool(true)
string(4) "POST"
string(4) "dflt"
bool(true)
object(Qon\Arr)#3 (1) {
  ["data":protected]=>
  array(0) {
  }
}
string(4) "none"
bool(false)
