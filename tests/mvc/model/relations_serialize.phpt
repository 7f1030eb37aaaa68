--TEST--
Qon\Mvc\Model: relations of each kind, get<Alias> calls, and serialise round trips
--EXTENSIONS--
pdo_sqlite
--FILE--
<?php
namespace App;
$db = new \Qon\Db('sqlite::memory:');
(new \Qon\Di())->set('db', $db);
$pdo = $db->getClient();
$pdo->exec('CREATE TABLE users (id INTEGER PRIMARY KEY, name TEXT)');
$pdo->exec('CREATE TABLE tokens (id INTEGER PRIMARY KEY, user_id INT, type INT)');
$pdo->exec('CREATE TABLE profile (id INTEGER PRIMARY KEY, user_id INT, bio TEXT)');
$pdo->exec("INSERT INTO users VALUES (1, 'Ann'), (2, 'Bo')");
$pdo->exec("INSERT INTO tokens VALUES (1, 1, 1), (2, 1, 2), (3, 1, 1), (4, 2, 1)");
$pdo->exec("INSERT INTO profile VALUES (1, 1, 'hi')");
class Users extends \Qon\Mvc\Model {
    public $inits = 0;
    public function initialize() {
        $this->inits++;
        $this->hasMany('id', 'App\Tokens', 'user_id', ['alias' => 'Tokens'])
             ->hasOne('id', 'App\Profile', 'user_id', ['alias' => 'Profile'])
             ->hasOne('from', 'App\Profile', 'bio', ['alias' => 'Odd']);
    }
}
class Tokens extends \Qon\Mvc\Model { public function initialize() { $this->belongsTo('user_id', 'App\Users', 'id'); } }
class Profile extends \Qon\Mvc\Model {}
$ann = Users::findOne(1);
echo get_class($ann->getTokens()), ' ', count($ann->getTokens()), ' ', count($ann->getTokens(['type' => 1])), ' ',
     count($ann->getTokens(['type' => 1, 'user_id' => 2], ['limit' => 1])), ' ', count($ann->gettokens()), "\n";
echo $ann->getProfile()->bio, ' ', var_export(Users::findOne(2)->getProfile(), true), ' ', Tokens::findOne(4)->getRelated('App\Users')->name, "\n";
echo json_encode(array_keys($ann->getRelations())), ' ', json_encode($ann->getRelations()['Tokens']), "\n";
// the field "from" is the declared property, not a data value
var_dump($ann->getOdd());
$none = new Users();
echo count($none->getTokens()), "\n";
foreach (['getNothing', 'GetTokens', 'fields', 'frobnicate'] as $call) {
    try { $ann->$call(); } catch (\Qon\Exception $e) { echo $e->getMessage(), "\n"; }
}
try { $ann->getTokens('x'); } catch (\TypeError $e) { echo "TypeError\n"; }
$hostile = new Users(null, ['id' => ['>' => 0]]);
try { $hostile->getTokens(); } catch (\Qon\Exception $e) { echo $e->getMessage(), "\n"; }

// serialise: the data alone, as base64 of PHP's serialize; hooks run again
$text = $ann->serialize();
var_dump(unserialize(base64_decode($text)) === $ann->all());
$copy = unserialize(serialize($ann));
var_dump($copy->all() === $ann->all(), $copy->loaded(), $copy->inits, count($copy->getTokens()));
$copy2 = new Users();
$copy2->unserialize($text);
var_dump($copy2->all() === $ann->all());
$session = serialize(['user' => $ann]);
var_dump(unserialize($session)['user']->name);
foreach ([base64_encode(serialize('text')), base64_encode(serialize(5)), 'not base64!', base64_encode('garbage')] as $bad) {
    try { (new Users())->unserialize($bad); } catch (\Qon\Exception $e) { echo $e->getMessage(), "\n"; }
}
try { unserialize('O:9:"App\Users":1:{i:0;i:5;}'); } catch (\Qon\Exception $e) { echo $e->getMessage(), "\n"; }
?>
--EXPECT--
Qon\Arr 3 2 1 3
hi false Bo
["Tokens","Profile","Odd"] {"type":3,"field":"id","referenceModel":"App\\Tokens","referencedField":"user_id","options":{"alias":"Tokens"}}
bool(false)
0
Alias 'Nothing' not found
The method 'GetTokens' doesn't exist
The method 'fields' doesn't exist
The method 'frobnicate' doesn't exist
TypeError
The value of 'id' must be a scalar to relate by it
bool(true)
bool(true)
bool(false)
int(1)
int(3)
bool(true)
string(3) "Ann"
The serialized model data must be an array
The serialized model data must be an array
The serialized model data must be an array
The serialized model data must be an array
The serialized model data must be an array
