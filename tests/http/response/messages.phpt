--TEST--
Qon\Http\Response: reason phrases from the status table, and a subclass's own table
--FILE--
<?php
$r = new Qon\Http\Response();
var_dump($r->getMessage(), $r->getMessage(306), $r->getMessage(103), $r->getMessage(509), $r->getMessage("416"));
$table = $r->getMessages();
var_dump(count($table), array_key_first($table), array_key_last($table), $table[418]);
try { $r->getMessage("x"); } catch (TypeError $e) { echo get_class($e), "\n"; }

// A subclass's table is used by getMessage.
class MyResponse extends Qon\Http\Response {
    public function getMessages(): array { return [200 => "Fine", 500 => ""]; }
}
$m = new MyResponse();
var_dump($m->getMessage(), $m->getMessage(500), $m->getMessage(404));
?>
--EXPECT--
string(2) "OK"
string(8) "(Unused)"
string(0) ""
string(0) ""
string(31) "Requested Range Not Satisfiable"
int(60)
int(100)
int(511)
string(12) "I'm a teapot"
TypeError
string(4) "Fine"
string(0) ""
string(0) ""
