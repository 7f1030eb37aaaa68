--TEST--
Plain accessors: a property bound by reference to a typed property is checked and coerced on every set (TypeError leaves it as it was), the plain class and subclasses share the accessor, a subclass that redeclares the property reaches its slot
--FILE--
<?php
class D extends Qon\Dispatcher {
    public int $n = 1;
    public $extra = 0;
    protected $loops = 3;
    function bind() { $this->loops = &$this->n; return $this; }
}
$d = (new D)->bind();
var_dump($d->setLoops("7") === $d, $d->getLoops(), $d->n);
try { $d->setLoops("many"); } catch (TypeError $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
var_dump($d->getLoops());
$plain = new Qon\Mvc\Dispatcher;
var_dump($plain->setLoops("many")->getLoops(), $d->getLoops(), (new D)->getLoops());
--EXPECT--
bool(true)
int(7)
int(7)
TypeError: Cannot assign string to reference held by property D::$n of type int
int(7)
string(4) "many"
int(7)
int(3)
