--TEST--
Qon\Mvc\Model: update and save call the model's own fields, all and getData overrides on every write, a declared list of fields limits what is written, and after the write the data hold what was written
--EXTENSIONS--
pdo_sqlite
--FILE--
<?php
class Post extends Qon\Mvc\Model { protected $from = 'post'; }
class Counted extends Post {
    public $calls = [];
    public function fields($fields = [], bool $primary = true) { $this->calls[] = 'fields'; return parent::fields($fields, $primary); }
    public function all(): array { $this->calls[] = 'all'; return parent::all(); }
    public function getData() { $this->calls[] = 'getData'; return parent::getData(); }
}
class Upper extends Post {
    public function fields($fields = [], bool $primary = true) {
        $out = parent::fields($fields, $primary);
        if (isset($out['title'])) $out['title'] = strtoupper($out['title']);
        return $out;
    }
}
class Listed extends Post { protected $fields = ['id', 'title']; }
$di = new Qon\Di();
$db = new Qon\Db('sqlite::memory:');
$di->set('db', $db);
$db->getClient()->exec('CREATE TABLE post (id INTEGER PRIMARY KEY, title TEXT, views INT)');
$db->getClient()->exec("INSERT INTO post VALUES (1, 'a', 1), (2, 'b', 2), (3, 'c', 3)");
$row = fn($id) => json_encode($db->getClient()->query("SELECT * FROM post WHERE id = $id")->fetch(PDO::FETCH_ASSOC));
$c = Counted::findOne(1);
for ($i = 0; $i < 2; $i++) {
    $c->calls = [];
    $c->views = 10 + $i;
    var_dump($c->save());
    echo implode(' ', $c->calls), ' ', $row(1), "\n";
}
$u = Upper::findOne(2);
for ($i = 0; $i < 2; $i++) {
    $u->title = "t$i";
    $u->save();
    echo json_encode($u->toArray()), ' ', $row(2), "\n";
}
$l = Listed::findOne(3);
for ($i = 0; $i < 2; $i++) {
    $l->title = "l$i";
    $l->views = 30 + $i;
    $l->save();
    echo json_encode($l->toArray()), ' ', $row(3), "\n";
}
$p = Post::findOne(1);
$p->title = 'given';
$p->views = 99;
// a list of names writes only those fields; the model keeps its other values
$p->save(['title']);
echo json_encode($p->toArray()), ' ', $row(1), "\n";
--EXPECT--
bool(true)
getData fields all getData fields all getData {"id":1,"title":"a","views":10}
bool(true)
getData fields all getData fields all getData {"id":1,"title":"a","views":11}
{"id":2,"title":"T0","views":2} {"id":2,"title":"T0","views":2}
{"id":2,"title":"T1","views":2} {"id":2,"title":"T1","views":2}
{"id":3,"title":"l0","views":30} {"id":3,"title":"l0","views":3}
{"id":3,"title":"l1","views":31} {"id":3,"title":"l1","views":3}
{"id":1,"title":"given","views":99} {"id":1,"title":"given","views":11}
