--TEST--
Qon\Db\Driver\Pdo: inserts and updates met again reuse their statement text with fresh values; the text follows the table, the columns and their order, the filter's columns, the identifier format and the dialect; refused names are refused every time; an overriding where is called on every update
--EXTENSIONS--
pdo_sqlite
--FILE--
<?php
class Logged extends Qon\Db\Driver\Pdo {
    public $sql = [];
    public function where($filters = [], array $values = [], array $options = []) {
        $this->sql[] = json_encode($filters);
        return parent::where($filters, $values, $options);
    }
}
class Backquoted extends Qon\Db\Driver\Pdo {
    public function __construct(...$a) { parent::__construct(...$a); $this->identifier = '"%s"'; }
}
$pdo = new PDO('sqlite::memory:');
$pdo->setAttribute(PDO::ATTR_ERRMODE, PDO::ERRMODE_EXCEPTION);
$make = function (string $class) {
    $d = new $class('sqlite::memory:');
    $d->getClient()->setAttribute(PDO::ATTR_ERRMODE, PDO::ERRMODE_EXCEPTION);
    $d->getClient()->exec('CREATE TABLE t (id INTEGER PRIMARY KEY, "a b" TEXT, a_b TEXT, v INT)');
    $d->getClient()->exec('CREATE TABLE u (id INTEGER PRIMARY KEY, "a b" TEXT, a_b TEXT, v INT)');
    return $d;
};
$rows = fn($d, $t = 't') => json_encode($d->getClient()->query("SELECT * FROM $t ORDER BY id")->fetchAll(PDO::FETCH_NUM));
foreach ([Qon\Db\Driver\Pdo::class, Backquoted::class] as $class) {
    $d = $make($class);
    // Columns whose placeholders collide, a filter on a written column.
    for ($i = 1; $i <= 3; $i++) $d->insert('t', ['id' => $i, 'a b' => "x$i", 'a_b' => "y$i", 'v' => $i]);
    $d->insert('t', ['v' => 9, 'a_b' => 'r', 'id' => 4]);
    $d->insert('u', ['id' => 1, 'a b' => 'other table', 'v' => 0]);
    for ($i = 1; $i <= 2; $i++) var_dump($d->update('t', ['v' => $i, 'id' => $i], ['a b' => "n$i", 'a_b' => "m$i", 'v' => 10 * $i]));
    $d->update('t', ['id' => 3], ['a_b' => 'only', 'a b' => 'order']);
    $d->update('t', ['id' => 4], ['a_b' => 'only', 'a b' => 'order']);
    $d->update('u', ['id' => 1], ['a_b' => 'only', 'a b' => 'order']);
    // The same filter columns in another order.
    $d->update('t', ['v' => 9, 'id' => 4], ['v' => 5]);
    $d->update('t', ['id' => 4, 'v' => 5], ['v' => 7]);
    echo $rows($d), " ", $rows($d, 'u'), "\n";
    // A value that cannot be bound, and names that cannot be written, are
    // refused on every call, before and after the text was kept.
    foreach ([['v' => [1]], ['' => 1], ["a\0b" => 1], ['v' => [1]], ['' => 1], ["a\0b" => 1]] as $fields) {
        try { $d->update('t', ['id' => 1], $fields); echo "sent\n"; } catch (Qon\Exception $e) { echo $e->getMessage(), "\n"; }
        try { $d->insert('t', $fields); echo "sent\n"; } catch (Qon\Exception $e) { echo $e->getMessage(), "\n"; }
    }
}
$d = $make(Logged::class);
$d->insert('t', ['id' => 1, 'v' => 1]);
$d->update('t', ['id' => 1], ['v' => 2]);
$d->update('t', ['id' => 1], ['v' => 3]);
echo implode(' ', $d->sql), ' ', $rows($d), "\n";
--EXPECT--
bool(true)
bool(true)
[[1,"n1","m1",10],[2,"n2","m2",20],[3,"order","only",3],[4,"order","only",7]] [[1,"order","only",0]]
The value of 'v' must not be an array
The value of 'v' must not be an array
A column name cannot be empty
A column name cannot be empty
An identifier cannot hold a NUL byte
An identifier cannot hold a NUL byte
The value of 'v' must not be an array
The value of 'v' must not be an array
A column name cannot be empty
A column name cannot be empty
An identifier cannot hold a NUL byte
An identifier cannot hold a NUL byte
bool(true)
bool(true)
[[1,"n1","m1",10],[2,"n2","m2",20],[3,"order","only",3],[4,"order","only",7]] [[1,"order","only",0]]
The value of 'v' must not be an array
The value of 'v' must not be an array
A column name cannot be empty
A column name cannot be empty
An identifier cannot hold a NUL byte
An identifier cannot hold a NUL byte
The value of 'v' must not be an array
The value of 'v' must not be an array
A column name cannot be empty
A column name cannot be empty
An identifier cannot hold a NUL byte
An identifier cannot hold a NUL byte
{"id":1} {"id":1} [[1,null,null,3]]
