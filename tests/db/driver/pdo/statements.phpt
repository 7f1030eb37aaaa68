--TEST--
Qon\Db\Driver\Pdo: the exact statements per driver (recorded by a stand-in connection)
--EXTENSIONS--
pdo_sqlite
--FILE--
<?php
class Stmt {
    public function __construct(public string $sql) {}
    public function execute($values) { echo $this->sql, ' | ', json_encode($values), "\n"; return true; }
    public function fetch($mode) { return false; }
    public function fetchAll($mode) { return []; }
    public function errorInfo() { return ['00000', null, null]; }
}
class Client { public function prepare($sql) { return new Stmt($sql); } }
function driver(string $name) {
    $d = new Qon\Db\Driver\Pdo('sqlite::memory:');
    $r = new ReflectionObject($d);
    foreach (['client' => new Client(), 'driverName' => $name,
              'identifier' => ['mysql' => '`%s`', 'sqlite' => '[%s]', 'sqlsrv' => '[%s]'][$name] ?? '"%s"'] as $k => $v) {
        $p = $r->getProperty($k); $p->setAccessible(true); $p->setValue($d, $v);
    }
    return $d;
}
function attempt(callable $f) { try { $f(); } catch (Throwable $e) { echo get_class($e), ': ', $e->getMessage(), "\n"; } }
$s = driver('sqlite');
$s->select('users');
$s->select('users', ['status' => 1, 'role_id' => 2]);
$s->select('users', 5, ['order' => ['name' => 'DESC'], 'limit' => 10, 'offset' => 20], ['id', 'name']);
$s->select('users', ['status' => 1], ['group' => ['role_id'], 'order' => 'role_id desc'], ['x' => 'role_id', 'count(*) AS n']);
$s->select('users', null, ['group' => 'a, b ,c', 'order' => ['name asc', ' id ', 'first name DESC']]);
$s->select('users', '', ['order' => ['name' => '', 'id' => 'desc'], 'limit' => '7', 'offset' => 'x']);
$s->select('users', [], ['offset' => 3]);
$s->findOne('users', ['status' => 1], ['limit' => 10]);
var_dump($s->count('users', ['status' => 1]));
$s->find('users', 1);
$s->insert('users', ['role_id' => 2, 'age' => 30, 'a-b' => 1, 'a b' => 2]);
$s->update('users', ['id' => 5], ['age' => 31]);
$s->update('users', ['age' => 30], ['age' => 31]);
$s->update('users', 5, ['age' => 31]);
$s->update('users', null, ['age' => 31]);
$s->delete('users', ['id' => 5]);
$s->delete('users');
attempt(fn() => $s->select('users', null, ['order' => ['name' => 'sideways']]));
attempt(fn() => $s->delete('users', false));
attempt(fn() => $s->update('users', true, ['a' => 1]));
attempt(fn() => $s->select("users]; DROP TABLE x; --"));
attempt(fn() => $s->insert("users\0", ['a' => 1]));
// empty order and group lists add no clause; an empty column name is refused
$s->select('users', [], ['order' => [], 'group' => []]);
$s->select('users', [], ['order' => ' ', 'group' => '', 'limit' => 2]);
$s->select('users', [], ['order' => null, 'group' => null]);
attempt(fn() => $s->select('users', [], ['order' => 'a,,b']));
attempt(fn() => $s->select('users', [], ['order' => ['' => 'ASC']]));
attempt(fn() => $s->select('users', [], ['group' => ['a', '']]));
attempt(fn() => $s->insert('users', ['a' => 1, '' => 2]));
attempt(fn() => $s->update('users', ['id' => 1], ['' => 2]));
// positions that PDO's drivers cannot take, also from an overriding where()
attempt(fn() => $s->query('SELECT ?', [-1 => 'x']));
attempt(fn() => $s->query('SELECT ?', [PHP_INT_MAX => 'x']));
$s->query('SELECT ?, ?', [0 => 'a', 1 => 'b']);
class NegativeWhere extends Qon\Db\Driver\Pdo { protected function where($filters = [], array $values = [], array $options = []): array { return ['a = ?', [-5 => 1]]; } }
$n = new NegativeWhere('sqlite::memory:');
attempt(fn() => $n->delete('users', ['a' => 1]));
attempt(fn() => $n->find('users', ['a' => 1]));
echo "-- mysql\n";
$m = driver('mysql');
$m->select('us`ers', ['na`me' => 1], ['limit' => 1, 'order' => 'id']);
$m->insert('users', ['a' => 1]);
$m->select('users', [], ['offset' => 3]);
$m->delete('users', ['a' => ['IS' => 'x'], 'b' => ['IS NOT' => 2], 'c' => ['IS' => null]]);
echo "-- pgsql\n";
$p = driver('pgsql');
$p->select('users', ['"x"' => 1], ['limit' => 2, 'offset' => 4]);
$p->select('users', [], ['offset' => 3]);
$p->delete('users', ['a' => ['is' => 'x'], 'b' => ['is not' => 2], 'c' => ['IS NOT' => 'TRUE']]);
echo "-- sqlsrv\n";
$q = driver('sqlsrv');
$q->select('users', ['status' => 1], ['limit' => 10]);
$q->select('users', [], ['order' => ['id' => 'ASC'], 'limit' => 10, 'offset' => 20]);
$q->findOne('users');
$q->select('a]b');
$q->select('users', [], ['order' => 'id', 'offset' => 3]);
echo "-- oci\n";
$o = driver('oci');
$o->select('users', null, ['limit' => 5]);
$o->select('users', '0', ['limit' => 5]);
$o->select('users', [], ['limit' => 5, 'offset' => 10]);
$o->select('users', ['status' => 1], ['limit' => 5]);
$o->select('users', 'a = 1 OR b = 2', ['limit' => 1]);
$o->select('users', [], ['offset' => 3]);
?>
--EXPECT--
SELECT * FROM [users] | []
SELECT * FROM [users] WHERE [status] = :status AND [role_id] = :role_id1 | {":status":1,":role_id1":2}
SELECT id, name FROM [users] WHERE [id]=5 ORDER BY [name] DESC LIMIT 10 OFFSET 20 | []
SELECT role_id, count(*) AS n FROM [users] WHERE [status] = :status GROUP BY [role_id] ORDER BY [role_id] desc | {":status":1}
SELECT * FROM [users] WHERE TRUE GROUP BY [a], [b], [c] ORDER BY [name] asc, [id], [first name] DESC | []
SELECT * FROM [users] ORDER BY [name] , [id] desc LIMIT 7 OFFSET 0 | []
SELECT * FROM [users] LIMIT -1 OFFSET 3 | []
SELECT * FROM [users] WHERE [status] = :status LIMIT 1 | {":status":1}
SELECT count(*) AS total FROM [users] WHERE [status] = :status LIMIT 1 | {":status":1}
int(0)
SELECT * FROM [users] WHERE [id]=1 | []
INSERT INTO [users] ([role_id], [age], [a-b], [a b]) VALUES (:role_id, :age, :a_b, :a_b1) | {":role_id":2,":age":30,":a_b":1,":a_b1":2}
UPDATE [users] SET [age] = :age WHERE [id] = :id | {":age":31,":id":5}
UPDATE [users] SET [age] = :age WHERE [age] = :age1 | {":age":31,":age1":30}
UPDATE [users] SET [age] = :age WHERE [id]=5 | {":age":31}
UPDATE [users] SET [age] = :age WHERE TRUE | {":age":31}
DELETE FROM [users] WHERE [id] = :id | {":id":5}
DELETE FROM [users] WHERE  | []
InvalidArgumentException: Order direction must be ASC or DESC, 'sideways' given
Qon\Exception: A filter must be an identifier, a condition string or a condition array, bool given
Qon\Exception: A filter must be an identifier, a condition string or a condition array, bool given
SELECT * FROM "users]; DROP TABLE x; --" | []
Qon\Exception: An identifier cannot hold a NUL byte
SELECT * FROM [users] | []
SELECT * FROM [users] LIMIT 2 | []
SELECT * FROM [users] | []
Qon\Exception: A column name cannot be empty
Qon\Exception: A column name cannot be empty
Qon\Exception: A column name cannot be empty
Qon\Exception: A column name cannot be empty
Qon\Exception: A column name cannot be empty
Qon\Exception: The bound value at position -1 has no place in the statement
Qon\Exception: The bound value at position 9223372036854775807 has no place in the statement
SELECT ?, ? | ["a","b"]
Qon\Exception: The bound value at position -5 has no place in the statement
Qon\Exception: The bound value at position -5 has no place in the statement
-- mysql
SELECT * FROM `us``ers` WHERE `na``me` = :na_me ORDER BY `id` LIMIT 1 | {":na_me":1}
INSERT INTO `users` (`a`) VALUES (:a) | {":a":1}
SELECT * FROM `users` LIMIT 18446744073709551615 OFFSET 3 | []
DELETE FROM `users` WHERE `a` <=> :a AND NOT (`b` <=> :b1) AND `c` IS NULL | {":a":"x",":b1":2}
-- pgsql
SELECT * FROM "users" WHERE """x""" = :_x_ LIMIT 2 OFFSET 4 | {":_x_":1}
SELECT * FROM "users" OFFSET 3 | []
DELETE FROM "users" WHERE "a" IS NOT DISTINCT FROM :a AND "b" IS DISTINCT FROM :b1 AND "c" IS NOT TRUE | {":a":"x",":b1":2}
-- sqlsrv
SELECT TOP 10 * FROM [users] WHERE [status] = :status | {":status":1}
SELECT * FROM [users] ORDER BY [id] ASC OFFSET 20 ROWS FETCH NEXT 10 ROWS ONLY | []
SELECT TOP 1 * FROM [users] | []
SELECT * FROM [a]]b] | []
SELECT * FROM [users] ORDER BY [id] OFFSET 3 ROWS | []
-- oci
SELECT * FROM "users" WHERE rownum <= 5 | []
SELECT * FROM "users" WHERE rownum <= 5 | []
SELECT * FROM "users" OFFSET 10 ROWS FETCH NEXT 5 ROWS ONLY | []
SELECT * FROM "users" WHERE ("status" = :status) AND rownum <= 5 | {":status":1}
SELECT * FROM "users" WHERE (a = 1 OR b = 2) AND rownum <= 1 | []
SELECT * FROM "users" OFFSET 3 ROWS | []
