--TEST--
Qon\Db\Driver\Mongodb: filters, options and documents handed to the client library (a stand-in)
--EXTENSIONS--
mongodb
--INI--
; the stand-in matches with PCRE, whose JIT the memory check cannot follow
pcre.jit=0
--FILE--
<?php
require __DIR__ . '/../../../include/mongo_client.inc';
function last() {
    $calls = array_filter(MongoDB\Client::$log, fn($e) => $e[0] !== 'setTypeMap');
    return preg_replace('/"\\$oid":"[0-9a-f]{24}"/', '"\\$oid":"ID"', json_encode(array_slice(end($calls), 1)));
}
// The facade writes credentials (percent-encoded) and the port only when given.
new Qon\Db('mongodb', 'h', 27017, 'shop', 'us@r', 'p:w/d');
echo MongoDB\Client::$log[0][1], "\n";
new Qon\Db('mongodb', 'h', null, 'shop');
echo MongoDB\Client::$log[2][1], ' ', json_encode(MongoDB\Client::$log[3]), "\n";
// a password without a user names no account
new Qon\Db('mongodb', 'h', 27017, 'shop', null, 'secret');
new Qon\Db('mongodb', 'h', 27017, 'shop', 'u', null);
echo MongoDB\Client::$log[4][1], ' ', MongoDB\Client::$log[6][1], "\n";
$db = new Qon\Db('mongodb', 'localhost', 27017, 'shop', null, null, ['w' => 1]);
$d = $db->getDriver();
var_dump($db->getId(), $db->getType(), $db->getError(), $d->getClient() instanceof MongoDB\Database);

var_dump($db->insert('users', ['name' => 'Ann', 'age' => 5]));
$id = $db->getLastInsertId();
var_dump($id instanceof MongoDB\BSON\ObjectId);
$db->insert('users', ['name' => 'a.c', 'age' => 6]);
echo $db->findOne('users', (string)$id)->get('name'), ' ', last(), "\n";
echo $db->findOne('users', $id)->get('name'), "\n";
echo count($db->find('users')), ' ', last(), "\n";
echo count($db->find('users', null)), count($db->find('users', 1.5)), "\n";
// "insensitive" (only when truthy) matches the whole text, literally
foreach (['ANN', 'Anne', 'abc', 'A.C'] as $n) echo $n, ':', count($db->find('users', ['name' => $n], ['insensitive' => true])), ' ';
echo "\n", count($db->find('users', ['name' => 'ANN'], ['insensitive' => false])), ' ',
     count($db->find('users', ['name' => 'ANN', 'age' => 5], ['insensitive' => true])), "\n";
$db->find('users', ['age' => 5], ['order' => ['name' => 1], 'offset' => 10, 'limit' => 5, 'sort' => 'x'], ['name', 'email']);
echo last(), "\n";
var_dump($db->findOne('users', ['name' => 'nobody']), count($db->find('users', ['name' => 'nobody'])));
var_dump($db->count('users'), $db->count('users', ['name' => 'ANN']));
var_dump($db->update('users', ['name' => 'Ann'], ['age' => 9]), $db->update('users', ['name' => 'none'], ['age' => 1]));
echo last(), "\n";
var_dump($db->delete('users', ['name' => 'a.c']), $db->delete('users', ['name' => 'a.c']));
foreach ([true, new Qon\Arr(), new DateTime()] as $bad) {
    try { $db->find('users', $bad); } catch (Qon\Exception $e) { echo $e->getMessage(), "\n"; }
}
// update and delete read booleans and objects as the reads do: an object
// without fields must not become the empty document that matches everything
$db->insert('users', ['name' => 'Cy', 'age' => 7]);
$calls = count(MongoDB\Client::$log);
foreach ([true, false, new Qon\Arr(['name' => 'Ann']), new stdClass(), new ArrayObject([])] as $bad) {
    foreach (['update' => fn() => $db->update('users', $bad, ['age' => 0]), 'delete' => fn() => $db->delete('users', $bad)] as $op => $call) {
        try { $call(); echo "$op: sent\n"; } catch (Qon\Exception $e) { echo "$op: ", $e->getMessage(), "\n"; }
    }
}
var_dump(count(MongoDB\Client::$log) === $calls, $db->count('users'));
$cy = $db->getLastInsertId();
var_dump($db->update('users', $cy, ['age' => 8]));
echo last(), "\n";
var_dump($db->findOne('users', ['name' => 'Cy'])->get('age'), $db->findOne('users', ['name' => 'Ann'])->get('age'));
var_dump($db->delete('users', $cy), $db->count('users'));
echo $db->getDateTime(0, true)->toDateTime()->format('Y-m-d H:i:s'), ' ', $db->getDateTime('no date')->format('Y'), ' ',
     (string)$db->getDateTime(4102444800, true), ' ', (string)$db->getDateTime(-86400, true), "\n";
$u = new MongoDB\BSON\UTCDateTime(5000);
var_dump($db->getDateTime($u, true) === $u, $db->getDateTime() instanceof DateTimeInterface);
?>
--EXPECT--
mongodb://us%40r:p%3Aw%2Fd@h:27017/shop
mongodb://h/shop ["selectDatabase","shop"]
mongodb://h:27017/shop mongodb://u@h:27017/shop
string(3) "_id"
string(5) "NOSQL"
NULL
bool(true)
bool(true)
bool(true)
Ann ["users",{"_id":{"$oid":"ID"}},{"limit":1}]
Ann
2 ["users",[],[]]
22
ANN:1 Anne:0 abc:0 A.C:1 
0 0
["users",{"age":5},{"limit":5,"sort":{"name":1},"skip":10,"projection":{"name":1,"email":1}}]
bool(false)
int(0)
int(2)
int(0)
bool(true)
bool(false)
["users",{"name":"none"},{"$set":{"age":1}}]
bool(true)
bool(false)
A filter must be an identifier or a query document, bool given
Object must be an ObjectID instance
Object must be an ObjectID instance
update: A filter must be an identifier or a query document, bool given
delete: A filter must be an identifier or a query document, bool given
update: A filter must be an identifier or a query document, bool given
delete: A filter must be an identifier or a query document, bool given
update: Object must be an ObjectID instance
delete: Object must be an ObjectID instance
update: Object must be an ObjectID instance
delete: Object must be an ObjectID instance
update: Object must be an ObjectID instance
delete: Object must be an ObjectID instance
bool(true)
int(2)
bool(true)
["users",{"_id":{"$oid":"ID"}},{"$set":{"age":8}}]
int(8)
int(9)
bool(true)
int(1)
1970-01-01 00:00:00 1970 4102444800000 -86400000
bool(true)
bool(true)
