--TEST--
Qon\Mvc\Model: built before any container exists, the constructor raises the call-by-name error instead of crashing
--FILE--
<?php
class Users extends Qon\Mvc\Model {}
try { new Users(); echo "built\n"; } catch (Throwable $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
?>
--EXPECT--
RuntimeException: Trying to call method get on a non-object
