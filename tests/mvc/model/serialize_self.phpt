--TEST--
Qon\Mvc\Model::serialize of a model whose data holds itself, directly or through another model, raises instead of recursing without end
--EXTENSIONS--
pdo_sqlite
--FILE--
<?php
(new Qon\Di())->set('db', new Qon\Db('sqlite::memory:'));
class Users extends Qon\Mvc\Model {}
$a = new Users();
$b = new Users();
$b->set('name', 'b');
$a->set('friend', $b);
echo strlen(serialize($a)) > 0 ? "plain: serialized\n" : "plain: empty\n";
$a->set('self', $a);
$b->set('back', $a);
foreach (['direct' => $a, 'through another' => $b] as $label => $m) {
    try { serialize($m); echo "$label: serialized\n"; } catch (Qon\Exception $e) { echo "$label: ", $e->getMessage(), "\n"; }
}
$a->remove('self');
$b->remove('back');
echo strlen(serialize($a)) > 0 ? "cut: serialized\n" : "cut: empty\n";
?>
--EXPECT--
plain: serialized
direct: Cannot serialize a model that holds itself
through another: Cannot serialize a model that holds itself
cut: serialized
