--TEST--
Qon\Db\Driver\Pdo: selects met again reuse their statement text; the text follows the identifier, the filter's columns, the driver's id column, the identifier format, the limit, the offset and the fields; refused names are refused every time; an overriding where is called on every select
--EXTENSIONS--
pdo_sqlite
--FILE--
<?php
class LoggedPdo extends PDO {
    public $sql = [];
    public function prepare($query, $options = []): PDOStatement|false { $this->sql[] = $query; return parent::prepare($query, $options); }
}
class Driver extends Qon\Db\Driver\Pdo {
    public function __construct(...$a) {
        parent::__construct(...$a);
        $this->client = new LoggedPdo('sqlite::memory:');
        $this->client->setAttribute(PDO::ATTR_ERRMODE, PDO::ERRMODE_EXCEPTION);
        $this->client->exec('CREATE TABLE t (id INTEGER PRIMARY KEY, "a b" TEXT, a_b TEXT, v INT)');
        $this->client->exec("INSERT INTO t VALUES (1, 'x', 'y', 10), (2, 'x', 'z', 20), (3, 'w', 'y', 30)");
    }
    public function set(string $name, $value) { $this->$name = $value; }
    public function log(): array { $l = $this->client->sql; $this->client->sql = []; return $l; }
}
class Where extends Driver {
    public $calls = 0;
    protected function where($filters = [], array $values = [], array $options = []) {
        $this->calls++;
        return parent::where($filters, $values, $options);
    }
}
$d = new Driver('sqlite::memory:');
$reads = [
    ['findOne', 2, []], ['findOne', -3, []], ['findOne', PHP_INT_MAX, []],
    ['find', null, []], ['find', [], []], ['find', [], ['limit' => 2]], ['find', [], ['limit' => 1, 'offset' => 1]],
    ['find', [], ['offset' => 2]],
    ['find', ['a b' => 'x', 'a_b' => 'z'], []], ['find', ['a_b' => 'y', 'a b' => 'w'], []],
    ['findOne', ['a b' => 'x'], ['offset' => 1]],
    ['find', ['v' => 10, 'id' => 1], [], ['id', 'v']],
    // Built every time: order, insensitive, a group.
    ['find', [], ['order' => 'v DESC']], ['find', ['a b' => 'X'], ['insensitive' => true]],
    ['find', ['OR' => [['id' => 1], ['id' => 3]]], []],
];
$run = function ($d) use ($reads) {
    $out = [];
    foreach ($reads as $r) {
        $result = $d->{$r[0]}('t', $r[1], $r[2], $r[3] ?? []);
        $out[] = json_encode($result ? $result->toArray() : $result);
    }
    return [$out, $d->log()];
};
[$first, $sql] = $run($d);
echo implode("\n", $sql), "\n";
// Met again: the same texts and the same rows.
var_dump($run($d) === [$first, $sql]);
// What the text depends on beyond the arguments.
$d->set('id', 'v');
$d->findOne('t', 20);
$d->set('identifier', '"%s"');
$d->findOne('t', 20);
$d->find('t', ['a_b' => 'y']);
$d->set('id', 'id');
$d->findOne('t', 2, [], ['v']);
$d->findOne('t', 2, [], ['v', 'id']);
echo implode("\n", $d->log()), "\n";
// Names that cannot be written are refused on every call.
foreach ([["t\0", 1], ['t', ['' => 1]], ["t\0", 1], ['t', ['' => 1]]] as [$from, $filter]) {
    try { $d->findOne($from, $filter); echo "sent\n"; } catch (Qon\Exception $e) { echo $e->getMessage(), "\n"; }
}
$w = new Where('sqlite::memory:');
$w->findOne('t', 1);
$w->findOne('t', 1);
$w->find('t', ['v' => 10]);
$w->find('t', ['v' => 10]);
echo $w->calls, "\n";
--EXPECT--
SELECT * FROM [t] WHERE [id]=2 LIMIT 1
SELECT * FROM [t] WHERE [id]=-3 LIMIT 1
SELECT * FROM [t] WHERE [id]=9223372036854775807 LIMIT 1
SELECT * FROM [t] WHERE TRUE
SELECT * FROM [t]
SELECT * FROM [t] LIMIT 2
SELECT * FROM [t] LIMIT 1 OFFSET 1
SELECT * FROM [t] LIMIT -1 OFFSET 2
SELECT * FROM [t] WHERE [a b] = :a_b AND [a_b] = :a_b1
SELECT * FROM [t] WHERE [a_b] = :a_b AND [a b] = :a_b1
SELECT * FROM [t] WHERE [a b] = :a_b LIMIT 1 OFFSET 1
SELECT id, v FROM [t] WHERE [v] = :v AND [id] = :id1
SELECT * FROM [t] ORDER BY [v] DESC
SELECT * FROM [t] WHERE LOWER([a b]) = LOWER(:a_b)
SELECT * FROM [t] WHERE ([id] = :id OR [id] = :id1)
bool(true)
SELECT * FROM [t] WHERE [v]=20 LIMIT 1
SELECT * FROM "t" WHERE "v"=20 LIMIT 1
SELECT * FROM "t" WHERE "a_b" = :a_b
SELECT v FROM "t" WHERE "id"=2 LIMIT 1
SELECT v, id FROM "t" WHERE "id"=2 LIMIT 1
An identifier cannot hold a NUL byte
A column name cannot be empty
An identifier cannot hold a NUL byte
A column name cannot be empty
4
