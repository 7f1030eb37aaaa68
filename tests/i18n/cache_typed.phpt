--TEST--
Qon\I18n: a `cache` or `options` bound by reference to a typed property that refuses the table leaves the TypeError and nothing behind
--FILE--
<?php
// Under scripts/test --sanitize a leaked table fails this test.
class Bound extends Qon\I18n {
    public int $n = 0;
    function bind() { $this->cache = &$this->n; }
    function bindOptions() { $this->options = &$this->n; }
}
$i = new Bound(['lang' => 'en']);
$i->bind();
try { echo $i->get('hello'), "\n"; } catch (TypeError $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
var_dump($i->n);
$i = new Bound(['lang' => 'en']);
$i->bindOptions();
try { echo $i->lang('de_DE'), "\n"; } catch (TypeError $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
var_dump($i->n);
?>
--EXPECT--
TypeError: Cannot assign array to reference held by property Bound::$n of type int
int(0)
TypeError: Cannot assign array to reference held by property Bound::$n of type int
int(0)
