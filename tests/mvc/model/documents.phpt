--TEST--
Qon\Mvc\Model on the document driver (a stand-in client): create, find by id, update and delete by "_id"
--EXTENSIONS--
mongodb
--FILE--
<?php
require __DIR__ . '/../../include/mongo_client.inc';
(new Qon\Di())->set('db', new Qon\Db('mongodb', 'localhost', 27017, 'shop'));
class Note extends Qon\Mvc\Model { protected $fields = ['_id', 'text']; }
$n = new Note(null, ['text' => 'first']);
var_dump($n->create(), $n->getPrimary(), $n->getId() instanceof MongoDB\BSON\ObjectId);
$id = (string)$n->getId();
$found = Note::findOne($id);
var_dump($found->text, (string)$found->getId() === $id);
$found->text = 'changed';
var_dump($found->save());
$calls = array_values(array_filter(MongoDB\Client::$log, fn($c) => $c[0] === 'updateMany'));
echo json_encode(array_keys($calls[0][2])), ' ', json_encode($calls[0][3]), "\n";
var_dump(Note::findOne($id)->text, $n->getDateTime(0, true) instanceof MongoDB\BSON\UTCDateTime);
var_dump($found->delete(), $found->loaded(), Note::findOne($id), count(Note::find()));
?>
--EXPECT--
bool(true)
string(3) "_id"
bool(true)
string(5) "first"
bool(true)
bool(true)
["_id"] {"$set":{"text":"changed"}}
string(7) "changed"
bool(true)
bool(true)
bool(false)
bool(false)
int(0)
