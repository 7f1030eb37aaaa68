--TEST--
Framework setters honour a typed reference an application binds to one of its properties
--FILE--
<?php
class R extends Qon\Http\Response {
    public int $mine = 0;
    function bind() { $this->mine = &$this->status; }
}
$r = new R();
$r->bind();
$r->setStatus("404");
var_dump($r->mine);
try { $r->setStatus("teapot"); } catch (TypeError $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
var_dump($r->mine, $r->getStatus());
?>
--EXPECT--
int(404)
TypeError: Cannot assign string to reference held by property R::$mine of type int
int(404)
int(404)
