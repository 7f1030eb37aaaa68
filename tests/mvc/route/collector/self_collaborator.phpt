--TEST--
Calls by name that nest without end (an object as its own collaborator) raise the engine's Error instead of overflowing the C stack
--FILE--
<?php
$c = new Qon\Mvc\Route\Collector;
$c->setDataGenerator($c);
try { $c->getData(); } catch (Error $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
// The request goes on: the guard leaves nothing behind.
$c2 = new Qon\Mvc\Route\Collector;
var_dump(is_array($c2->getData()));
?>
--EXPECTF--
Error: Maximum call stack size reached. Infinite recursion?
bool(true)
