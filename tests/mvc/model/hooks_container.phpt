--TEST--
Qon\Mvc\Model: the hooks of a write reach the container as applyHook(name, [model], model): the keys recorded carry the model's object hash, and a container overriding applyHook receives every call in order
--EXTENSIONS--
pdo_sqlite
--FILE--
<?php
class Item extends Qon\Mvc\Model { protected $fields = ['id', 'name']; }
class LoggingDi extends Qon\Di {
    public $calls = [];
    public function applyHook(string $name, ?array $args = [], $context = null) {
        $this->calls[] = [$name, count($args), $args[0] === $context, get_class($context)];
        return parent::applyHook($name, $args, $context);
    }
}
$db = new Qon\Db('sqlite::memory:');
$db->getClient()->exec('CREATE TABLE item (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT)');
$di = new Qon\Di();
$di->set('db', $db);
// Enough objects that the model's handle takes several hexadecimal digits,
// letters among them.
$keep = [];
for ($i = 0; $i < 700; $i++) $keep[] = new stdClass;
$m = new Item(null, ['name' => 'a']);
var_dump($m->save(), $m->save());
$hash = spl_object_hash($m);
$keys = array_keys($di->getHooks());
var_dump($keys === ["model.before.validate$hash", "model.after.validate$hash", "model.before.create$hash",
                    "model.after.create$hash", "model.before.update$hash", "model.after.update$hash"]);
var_dump($di->getHooks("model.after.update", $m) === [[]]);
// A hook registered under the key the model recorded runs on the next write.
$di->hook("model.before.update", function ($model) use ($m) { echo "before update: ", $model === $m ? "same" : "other", "\n"; }, $m);
$m->name = 'b';
var_dump($m->save());
// Another model of the same class does not reach it.
$other = new Item(null, ['name' => 'c']);
$other->save();
$other->save();

$logging = new LoggingDi();
$logging->set('db', $db);
$n = new Item(null, ['name' => 'd']);
$n->save();
$n->save();
foreach ($logging->calls as $c) echo implode(' ', array_map('json_encode', $c)), "\n";

// save() reaches an overriding create, update or exists by name.
class Steps extends Item {
    protected $from = 'item';
    public function create($fields = [], ?Qon\Validation $extra = null) { echo "create ", json_encode($fields), "\n"; return parent::create($fields, $extra); }
    public function update($fields = [], ?Qon\Validation $extra = null) { echo "update ", json_encode($fields), "\n"; return parent::update($fields, $extra); }
}
class Exists extends Item {
    protected $from = 'item';
    public function exists($filters = null) { echo "exists\n"; return false; }
    public function create($fields = [], ?Qon\Validation $extra = null) { echo "create\n"; return 'created'; }
}
$s = new Steps(null, ['name' => 'e']);
var_dump($s->save(['name']), $s->save(), (new Exists(null, ['id' => 1]))->save());
--EXPECT--
bool(true)
bool(true)
bool(true)
bool(true)
before update: same
bool(true)
"model.before.validate" 1 true "Item"
"model.after.validate" 1 true "Item"
"model.before.create" 1 true "Item"
"model.after.create" 1 true "Item"
"model.before.validate" 1 true "Item"
"model.after.validate" 1 true "Item"
"model.before.update" 1 true "Item"
"model.after.update" 1 true "Item"
create ["name"]
update []
exists
create
bool(true)
bool(true)
string(7) "created"
