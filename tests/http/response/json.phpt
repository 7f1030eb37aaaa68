--TEST--
Qon\Http\Response::toJson: body and content type, encoding options, data that cannot be encoded
--FILE--
<?php
$j = new Qon\Http\Response();
var_dump($j->toJson(["a" => 1, "p" => "x/y", "u" => "é"]) === $j, $j->getBody(), $j->getHeader("Content-Type"));
var_dump($j->toJson(["x/y", "é"], "320")->getBody(), $j->toJson([1], null)->getBody());
var_dump($j->toJson([1, "\xff"])->getBody(), $j->toJson("\xff")->getBody(), $j->toJson(STDIN)->getBody(), (string)$j);
$a = []; $a[] = &$a;
var_dump($j->toJson($a)->getBody());
?>
--EXPECT--
bool(true)
string(31) "{"a":1,"p":"x\/y","u":"\u00e9"}"
string(30) "application/json;charset=utf-8"
string(12) "["x/y","é"]"
string(3) "[1]"
string(3) "[1,"
string(0) ""
string(0) ""
string(0) ""
string(5) "[null"
