--TEST--
Qon\Http\Response: the header methods work on the header bag: exact names, in-place replacement, null values
--FILE--
<?php
// Header methods go to the bag: exact names, in-place replacement, null
// values present.
class Open extends Qon\Http\Response { function bag() { return $this->headers; } }
$h = new Open("b");
var_dump($h->setHeaders(["Content-Type" => "text/plain", "X-A" => "1"]) === $h);
$h->setHeader("content-type", "second")->setHeader("X-A", "2");
$h->getHeader("X-A");
$bag = $h->bag();
$bag->set("X-Null", null);
var_dump($h->getHeaders(), $h->hasHeader("X-Null"), $h->getHeader("X-Null"), $h->hasHeader("x-a"), $h->getHeader("Nope"));
var_dump($h->removeHeader("Nope") === $h, $h->removeHeader("X-A")->hasHeader("X-A"));
var_dump($bag instanceof Qon\Http\Response\HeadersInterface, $bag instanceof Qon\Arr);
?>
--EXPECT--
bool(true)
array(4) {
  ["Content-Type"]=>
  string(10) "text/plain"
  ["X-A"]=>
  string(1) "2"
  ["content-type"]=>
  string(6) "second"
  ["X-Null"]=>
  NULL
}
bool(true)
NULL
bool(false)
NULL
bool(true)
bool(false)
bool(true)
bool(true)
