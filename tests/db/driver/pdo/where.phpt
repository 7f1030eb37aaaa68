--TEST--
Qon\Db\Driver\Pdo: the filter language, its placeholders and bound values
--EXTENSIONS--
pdo_sqlite
--FILE--
<?php
$d = new Qon\Db\Driver\Pdo('sqlite::memory:');
$where = new ReflectionMethod($d, 'where');
$where->setAccessible(true);
function show($d, $where, $filters, array $values = [], array $options = []) {
    try {
        [$cond, $bound] = $where->invoke($d, $filters, $values, $options);
        echo $cond, ' | ', json_encode($bound), "\n";
    } catch (Throwable $e) {
        echo get_class($e), ': ', $e->getMessage(), "\n";
    }
}
$cases = [
    [42], ['42'], [42.9], [' 42 '], ['1e3'], ['-3'], ['5000000000'],
    ['status = 1 OR admin = 1'], ['5abc'], [''], [[]], [null],
    [['name' => 'Ann', 'age' => 30]],
    [['age' => ['>' => 18]]],
    // every operator pair of a condition counts, none is dropped
    [['age' => ['>' => 5, '<' => 10]]],
    [['id' => ['IN' => [3, 5, 8]]]],
    [['x' => 1, 'id' => ['in' => [3, 5]]]],
    [['id' => ['$in' => 7]]], [['id' => ['IN' => []]]],
    [['id' => ['IN' => ['x' => 1, 'y' => 2]]]],
    [['deleted' => ['IS' => null], 'name' => 'Ann']],
    [['deleted' => ['is not' => 'null']]], [['deleted' => ['IS' => 'maybe']]],
    [['name' => ['LIKE' => 'a%']], [], ['insensitive' => true]],
    [['name' => ['not like' => 'a%'], 'age' => ['<>' => 3]]],
    [['age' => ['>' => 1]], [], ['insensitive' => 1]],
    // only a truthy "insensitive" asks for it
    [['name' => 'Ann'], [], ['insensitive' => false]],
    [['name' => 'Ann'], [], ['insensitive' => null]],
    [['OR' => [['a' => 1], ['b' => 2]]]],
    [['c' => 3, 'or' => [['a' => 1], ['a' => 2]]]],
    [['$or' => [['a' => ['>' => 1, '<' => 5]], ['b' => 2]]]],
    [['AND' => [['a' => ['>=' => 1]], ['a' => ['<' => 9]]]]],
    [['and' => new ArrayIterator([['a' => 1]])]],
    // an empty AND group adds nothing, as an empty filter array
    [['AND' => [], 'a' => 1]],
    [['name' => 'Ann'], [':name' => 'Bo']],
    [['a' => 5], [':a' => 0, ':a1' => 0]],
    // list element names never replace a value already bound
    [['id' => ['IN' => [1, 2]]], [':id0' => 'set']],
    [['first name' => 'Ann', 7 => 'seven']],
    [['a]b' => 1]],
    [['Or' => 1, 'AND ' => 2]],
    [['name' => "'; DROP TABLE users; --\0"]],
];
foreach ($cases as $c) show($d, $where, ...$c);
echo "-- refused\n";
foreach ([true, false, new Qon\Arr(), new ArrayIterator([]), STDIN] as $f) show($d, $where, $f);
show($d, $where, ['a' => ['Is' => null]]);
show($d, $where, ['a' => ['NOT IN' => [1]]]);
show($d, $where, ['a' => []]);
show($d, $where, [['a' => 1]]);
show($d, $where, ['OR' => 5]);
show($d, $where, ['OR' => new Qon\Arr([['a' => 1]])]);
show($d, $where, ['AND' => ['a' => 1]]);
show($d, $where, ['AND' => [[]]]);
show($d, $where, ["a\0b" => 1]);
// an OR group without alternatives would be "()"; an empty column ":"
show($d, $where, ['OR' => []]);
show($d, $where, ['a' => 1, 'or' => new ArrayIterator([])]);
show($d, $where, ['' => 1]);
show($d, $where, ['OR' => [['' => ['IN' => [1]]]]]);
show($d, $where, ['a' => ['=' => [1, 2]]]);
?>
--EXPECT--
[id]=42 | []
[id]=42 | []
[id]=42 | []
[id]=42 | []
[id]=1000 | []
[id]=-3 | []
[id]=5000000000 | []
status = 1 OR admin = 1 | []
5abc | []
 | []
 | []
TRUE | []
[name] = :name AND [age] = :age1 | {":name":"Ann",":age1":30}
[age] > :age | {":age":18}
[age] > :age AND [age] < :age1 | {":age":5,":age1":10}
[id] IN (:id0, :id1, :id2) | {":id0":3,":id1":5,":id2":8}
[x] = :x AND [id] in (:id10, :id11) | {":x":1,":id10":3,":id11":5}
[id] IN (:id0) | {":id0":7}
[id] IN (NULL) | []
[id] IN (:id0, :id1) | {":id0":1,":id1":2}
[deleted] IS NULL AND [name] = :name1 | {":name1":"Ann"}
[deleted] is not null | []
[deleted] IS :deleted | {":deleted":"maybe"}
LOWER([name]) LIKE LOWER(:name) | {":name":"a%"}
[name] not like :name AND [age] <> :age1 | {":name":"a%",":age1":3}
LOWER([age]) > LOWER(:age) | {":age":1}
[name] = :name | {":name":"Ann"}
[name] = :name | {":name":"Ann"}
([a] = :a OR [b] = :b1) | {":a":1,":b1":2}
[c] = :c AND ([a] = :a1 OR [a] = :a2) | {":c":3,":a1":1,":a2":2}
(([a] > :a AND [a] < :a1) OR [b] = :b2) | {":a":1,":a1":5,":b2":2}
[a] >= :a AND [a] < :a1 | {":a":1,":a1":9}
[a] = :a | {":a":1}
[a] = :a | {":a":1}
[name] = :name1 | {":name":"Bo",":name1":"Ann"}
[a] = :a2 | {":a":0,":a1":0,":a2":5}
[id] IN (:id10, :id11) | {":id0":"set",":id10":1,":id11":2}
[first name] = :first_name AND [7] = :71 | {":first_name":"Ann",":71":"seven"}
"a]b" = :a_b | {":a_b":1}
[Or] = :Or AND [AND ] = :AND_1 | {":Or":1,":AND_1":2}
[name] = :name | {":name":"'; DROP TABLE users; --\u0000"}
-- refused
Qon\Exception: A filter must be an identifier, a condition string or a condition array, bool given
Qon\Exception: A filter must be an identifier, a condition string or a condition array, bool given
Qon\Exception: A filter must be an identifier, a condition string or a condition array, Qon\Arr given
Qon\Exception: A filter must be an identifier, a condition string or a condition array, ArrayIterator given
Qon\Exception: A filter must be an identifier, a condition string or a condition array, resource given
Qon\Exception: Operator 'Is' is not supported
Qon\Exception: Operator 'NOT IN' is not supported
Qon\Exception: The condition on 'a' has no operator
Qon\Exception: Operator 'a' is not supported
Exception: The argument is not initialized or iterable()
Exception: The argument is not initialized or iterable()
TypeError: key(): Argument #1 ($array) must be of type array, int given
Qon\Exception: A group item must hold a condition
Qon\Exception: An identifier cannot hold a NUL byte
Qon\Exception: An OR group must hold a condition
Qon\Exception: An OR group must hold a condition
Qon\Exception: A column name cannot be empty
Qon\Exception: A column name cannot be empty
Qon\Exception: The value bound to ':a' must not be an array
