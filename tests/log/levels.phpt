--TEST--
Qon\Log: the eight level constants, in order, on a class without properties or methods
--FILE--
<?php
$r = new ReflectionClass(Qon\Log::class);
var_dump($r->getConstants(), $r->getParentClass(), $r->getProperties(), $r->getMethods(), Qon\Log::WARNING);
?>
--EXPECT--
array(8) {
  ["EMERGENCY"]=>
  string(9) "emergency"
  ["ALERT"]=>
  string(5) "alert"
  ["CRITICAL"]=>
  string(8) "critical"
  ["ERROR"]=>
  string(5) "error"
  ["WARNING"]=>
  string(7) "warning"
  ["NOTICE"]=>
  string(6) "notice"
  ["INFO"]=>
  string(4) "info"
  ["DEBUG"]=>
  string(5) "debug"
}
bool(false)
array(0) {
}
array(0) {
}
string(7) "warning"
