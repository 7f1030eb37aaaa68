--TEST--
Qon\Tag::prepareTag and tagHtml take literal attribute arrays, the empty one included, and leave them as they were
--FILE--
<?php
new Qon\Di();
$t = new Qon\Tag();
var_dump($t->prepareTag("br", []));
var_dump($t->prepareTag("p", ["class" => "a"], [], true));
var_dump($t->tagHtml("hr", []));
$kept = ["id" => "x"];
$t->prepareTag("div", $kept);
var_dump($kept);
?>
--EXPECT--
string(4) "<br>"
string(13) "<p class="a">"
string(4) "<hr>"
array(1) {
  ["id"]=>
  string(1) "x"
}
