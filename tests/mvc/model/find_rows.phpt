--TEST--
Qon\Mvc\Model::find: every model of a load is what the constructor makes of its row, loaded, with data of its own, for plain classes, classes with declared fields, classes with typed properties and rows with integer keys
--EXTENSIONS--
pdo_sqlite
--FILE--
<?php
$db = new Qon\Db('sqlite::memory:');
$di = new Qon\Di();
$di->set('db', $db);
$db->getClient()->exec('CREATE TABLE item (id INTEGER PRIMARY KEY, name TEXT, "7" TEXT)');
foreach (['a', 'b', 'c', 'd'] as $i => $n) $db->insert('item', ['id' => $i + 1, 'name' => $n, '7' => "s$n"]);
class Item extends Qon\Mvc\Model {}
class Fielded extends Qon\Mvc\Model { protected $from = 'item'; protected $fields = ['id', 'name', 'extra']; }
class Typed extends Qon\Mvc\Model { protected $from = 'item'; public int $count = 0; public ?Qon\Di $owner = null; }
// The object's properties other than its data, as an array cast shows them.
$props = function ($m) { $a = (array)$m; unset($a["\0*\0data"]); return $a; };
foreach ([Item::class, Fielded::class, Typed::class] as $class) {
    $list = $class::find(null, ['order' => 'id']);
    $one = new $class(null, $list[2]->all());
    $same = true;
    foreach ($list as $m) $same = $same && $props($m) == $props($list[0]) && $m->loaded() && get_class($m) === $class;
    // The constructor's model differs only in its load state.
    $expected = $props($one);
    $expected["\0*\0isLoaded"] = true;
    echo $class, ': ', count($list), ' ', var_export($same && $props($list[3]) == $expected, true), ' ', json_encode($list[3]->all()), "\n";
    // Data of its own: a change to one model reaches no other.
    $list[2]->name = 'changed';
    $list[2]->setFilters(['name' => 'trim']);
    echo '  ', $list[1]->name, $list[3]->name, json_encode($list[3]->getFilters()), ' ', json_encode(array_map(fn($m) => $m->getDi() === $di && $m->getDb() === $db, $list->all())), "\n";
}
// A typed property still checks what the models are given.
$t = Typed::find(1)[0];
try { $t->count = 'x'; } catch (TypeError $e) { echo get_class($e), "\n"; }
--EXPECT--
Item: 4 true {"id":4,"name":"d","0":"sd"}
  bd[] [true,true,true,true]
Fielded: 4 true {"id":4,"name":"d","extra":null,"0":"sd"}
  bd[] [true,true,true,true]
Typed: 4 true {"id":4,"name":"d","0":"sd"}
  bd[] [true,true,true,true]
TypeError
