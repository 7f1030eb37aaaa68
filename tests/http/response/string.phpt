--TEST--
Qon\Http\Response: the string form of scalar and object bodies, setContent
--FILE--
<?php
$s = new Qon\Http\Response();
foreach ([12, 1.5, true, new class { function __toString(): string { return "obj"; } }] as $body) {
    var_dump((string)$s->setBody($body));
}
try { (string)$s->setBody(new stdClass); } catch (Error $e) { echo $e->getMessage(), "\n"; }
var_dump($s->setContent("c")->getBody());
try { $s->setContent([]); } catch (TypeError $e) { echo get_class($e), "\n"; }
?>
--EXPECT--
string(2) "12"
string(3) "1.5"
string(1) "1"
string(3) "obj"
Object of class stdClass could not be converted to string
string(1) "c"
TypeError
