--TEST--
Qon\Mvc\Model::create with an auto-increment key: the caller's key value is neither written nor kept, the generated id lands under the model's own key name
--EXTENSIONS--
pdo_sqlite
--FILE--
<?php
$db = new Qon\Db('sqlite::memory:');
(new Qon\Di())->set('db', $db);
$pdo = $db->getClient();
$pdo->exec('CREATE TABLE account (uid INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT)');
$pdo->exec("INSERT INTO account (name) VALUES ('first'), ('second')");
$rows = fn() => json_encode($pdo->query('SELECT uid, name FROM account ORDER BY uid')->fetchAll(PDO::FETCH_NUM));

// The key is named uid while the driver's identifier column is id.
class Account extends Qon\Mvc\Model { protected $from = 'account'; protected $primary = 'uid'; }
$seen = null;
$a = new Account(null, ['uid' => 1, 'name' => 'new']);
Qon\Di::fetch()->hook('model.before.create', function ($m) use (&$seen) { $seen = $m->all(); }, $a);
var_dump($a->create());
echo json_encode($seen), ' ', json_encode($a->all()), ' ', $rows(), "\n";
// the model's key is the new row's: delete removes that row, not row 1
var_dump($a->delete());
echo $rows(), "\n";

// a model whose key is the driver's name, given a stale value
class Plain extends Qon\Mvc\Model { protected $from = 'item'; }
$pdo->exec('CREATE TABLE item (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT)');
$pdo->exec("INSERT INTO item (name) VALUES ('a')");
$p = new Plain(null, ['id' => 1, 'name' => 'b']);
$p->create();
echo json_encode($p->all()), ' ', json_encode($pdo->query('SELECT * FROM item')->fetchAll(PDO::FETCH_NUM)), "\n";

// without auto-increment the caller's key is written and kept
class Fixed extends Qon\Mvc\Model { protected $from = 'account'; protected $primary = 'uid'; protected $autoincrement = false; }
$f = new Fixed(null, ['uid' => 40, 'name' => 'fixed']);
var_dump($f->create(), $f->uid);
echo $rows(), "\n";
?>
--EXPECT--
bool(true)
{"name":"new"} {"name":"new","uid":3} [[1,"first"],[2,"second"],[3,"new"]]
bool(true)
[[1,"first"],[2,"second"]]
{"name":"b","id":2} [[1,"a"],[2,"b"]]
bool(true)
int(40)
[[1,"first"],[2,"second"],[40,"fixed"]]
