--TEST--
Qon\Version: the version parts, text and numeric id
--FILE--
<?php
var_dump(Qon\Version::current(), Qon\Version::get(), Qon\Version::id(), Qon\Version::STAGE === Qon\Version::STABLE);
?>
--EXPECT--
array(5) {
  ["major"]=>
  int(1)
  ["minor"]=>
  int(8)
  ["patch"]=>
  int(0)
  ["stage"]=>
  int(4)
  ["build"]=>
  int(0)
}
string(5) "1.8.0"
int(1080040)
bool(true)
