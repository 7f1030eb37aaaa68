--TEST--
Qon\Mvc\Model: the driver's find, findOne, insert and update are reached by name when a driver subclass overrides them, and run as the driver's own otherwise (a protected step of the driver called from them sees the driver's scope)
--EXTENSIONS--
pdo_sqlite
--FILE--
<?php
class Logged extends Qon\Db\Driver\Pdo {
    public function find(string $from, $filters = [], array $options = [], array $fields = []) { echo "find $from ", json_encode($filters), "\n"; return parent::find($from, $filters, $options, $fields); }
    public function findOne(string $from, $filters = [], array $options = [], array $fields = []) { echo "findOne $from ", json_encode($filters), "\n"; return parent::findOne($from, $filters, $options, $fields); }
    public function insert(string $from, array $fields = []) { echo "insert $from ", json_encode($fields), "\n"; return parent::insert($from, $fields); }
    public function update(string $from, $filters = [], array $fields = []) { echo "update $from ", json_encode($filters), ' ', json_encode($fields), "\n"; return parent::update($from, $filters, $fields); }
}
// A protected where of its own: the driver's own update and find call it.
class Scoped extends Qon\Db\Driver\Pdo {
    protected function where($filters = [], array $values = [], array $options = []) { echo "where ", json_encode($filters), "\n"; return parent::where($filters, $values, $options); }
}
class Item extends Qon\Mvc\Model {}
foreach ([Logged::class, Scoped::class] as $class) {
    $driver = new $class('sqlite::memory:');
    $driver->getClient()->exec('CREATE TABLE item (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT)');
    $di = new Qon\Di();
    $di->set('db', new Qon\Db($driver));
    $m = new Item(null, ['name' => 'a']);
    var_dump($m->save());
    $m->name = 'b';
    var_dump($m->save());
    echo json_encode(Item::findOne(1)->all()), ' ', count(Item::find(['name' => 'b'])), "\n";
}
// A statement class of the application: its execute and fetch run.
class Statement extends PDOStatement {
    public function execute(?array $params = null): bool { echo "execute ", json_encode($params), "\n"; return parent::execute($params); }
    public function fetch(int $mode = PDO::FETCH_DEFAULT, int $orientation = PDO::FETCH_ORI_NEXT, int $offset = 0): mixed { echo "fetch\n"; return parent::fetch($mode, $orientation, $offset); }
    public function fetchAll(int $mode = PDO::FETCH_DEFAULT, mixed ...$args): array { echo "fetchAll\n"; return parent::fetchAll($mode, ...$args); }
}
$db = new Qon\Db('sqlite::memory:');
$db->getClient()->exec('CREATE TABLE item (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT)');
$db->getClient()->setAttribute(PDO::ATTR_STATEMENT_CLASS, [Statement::class]);
$di = new Qon\Di();
$di->set('db', $db);
$m = new Item(null, ['name' => 'a']);
var_dump($m->save());
echo json_encode(Item::findOne(1)->all()), ' ', count(Item::find()), "\n";
--EXPECT--
insert item {"name":"a"}
bool(true)
update item {"id":1} {"name":"b"}
bool(true)
findOne item 1
{"id":1,"name":"b"} find item {"name":"b"}
1
bool(true)
where {"id":1}
bool(true)
where 1
{"id":1,"name":"b"} where {"name":"b"}
1
execute {":name":"a"}
bool(true)
execute []
fetch
{"id":1,"name":"a"} execute []
fetchAll
1
