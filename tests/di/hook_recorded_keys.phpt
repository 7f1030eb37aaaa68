--TEST--
Qon\Di::applyHook records a key it has not met with its empty bucket of priority 0; a later hook() on that key, in this container or another, changes only that container's entry
--FILE--
<?php
$a = new Qon\Di;
$b = new Qon\Di;
$a->applyHook("k", [1]);
$b->applyHook("k");
var_dump($a->getHooks("k"));
$a->hook("k", fn($x) => print("a got $x\n"));
$a->hook("k", fn($x) => print("a late $x\n"), null, 5);
$a->applyHook("k", [2]);
$b->applyHook("k", [3]);
$c = new Qon\Di;
$c->applyHook("k");
var_dump(count($a->getHooks("k")), $b->getHooks("k") === [[]], $c->getHooks("k") === [[]], $a->getHooks()["k"][5] !== []);
$b->clearHooks("k");
var_dump($b->getHooks("k"), $b->applyHook("k") === $b, $b->getHooks("k"));
--EXPECT--
array(1) {
  [0]=>
  array(0) {
  }
}
a got 2
a late 2
int(3)
bool(true)
bool(true)
bool(true)
NULL
bool(true)
array(1) {
  [0]=>
  array(0) {
  }
}
