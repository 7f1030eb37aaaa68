--TEST--
Qon\Arr: the empty array that clear() and the constructor store is released when a typed reference refuses it
--FILE--
<?php
// Under scripts/test --sanitize a leaked array fails this test.
class Holder { public int $n = 5; }
class Bound extends Qon\Arr {
    function __construct(Holder $h, bool $construct) {
        $this->data = &$h->n;
        if ($construct) parent::__construct();
    }
}
$h = new Holder();
foreach (["constructor" => fn () => new Bound($h, true), "clear" => fn () => (new Bound($h, false))->clear()] as $label => $f) {
    try { $f(); echo "$label: stored\n"; } catch (TypeError $e) { echo "$label: ", $e->getMessage(), "\n"; }
}
var_dump($h->n);
?>
--EXPECT--
constructor: Cannot assign array to reference held by property Holder::$n of type int
clear: Cannot assign array to reference held by property Holder::$n of type int
int(5)
