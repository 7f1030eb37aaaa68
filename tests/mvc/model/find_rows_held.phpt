--TEST--
Qon\Mvc\Model::find: rows that the driver's result shares with others (the result kept, its rows kept, one row twice, a row by reference) reach the models as copies and stay as they were
--EXTENSIONS--
pdo_sqlite
--FILE--
<?php
class Keeping extends Qon\Db\Driver\Pdo {
    public $mode = '';
    public $kept;
    public function find(string $from, $filters = [], array $options = [], array $fields = []) {
        $result = parent::find($from, $filters, $options, $fields);
        $rows = $result->all();
        switch ($this->mode) {
            case 'result': return $this->kept = $result;
            case 'rows': $this->kept = $rows; return new Qon\Arr($rows);
            case 'twice': $rows[] = $rows[0]; $this->kept = $rows[0]; return new Qon\Arr($rows);
            case 'reference':
                $this->kept = $rows[1];
                $rows[1] = &$this->kept;
                return new Qon\Arr($rows);
        }
        return $result;
    }
}
class Item extends Qon\Mvc\Model {}
$driver = new Keeping('sqlite::memory:');
$driver->getClient()->exec('CREATE TABLE item (id INTEGER PRIMARY KEY, name TEXT)');
foreach (['a', 'b', 'c'] as $i => $n) $driver->insert('item', ['id' => $i + 1, 'name' => $n]);
$di = new Qon\Di();
$di->set('db', new Qon\Db($driver));
$kept = fn($k) => json_encode($k instanceof Qon\Arr ? $k->all() : $k);
foreach (['', 'result', 'rows', 'twice', 'reference'] as $mode) {
    $driver->mode = $mode;
    $driver->kept = null;
    $list = Item::find(null, ['order' => 'id']);
    $before = $kept($driver->kept);
    foreach ($list as $m) $m->name .= '!';
    echo $mode ?: 'own', ': ', implode(' ', array_map(fn($m) => $m->name, $list->all())), ' ',
        var_export($kept($driver->kept) === $before, true), ' ', $before, "\n";
}
--EXPECT--
own: a! b! c! true null
result: a! b! c! true [{"id":1,"name":"a"},{"id":2,"name":"b"},{"id":3,"name":"c"}]
rows: a! b! c! true [{"id":1,"name":"a"},{"id":2,"name":"b"},{"id":3,"name":"c"}]
twice: a! b! c! a! true {"id":1,"name":"a"}
reference: a! b! c! true {"id":2,"name":"b"}
