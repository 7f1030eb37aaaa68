--TEST--
Qon\Mvc\Model: create, update, save, delete and exists, with hooks, validation (a stand-in run) and states
--EXTENSIONS--
pdo_sqlite
--FILE--
<?php
// Stands in for the validation run: a rule "required" per field.
class Run extends Qon\Validation {
    public $r = []; public $values = []; public $msgs = []; public $calls = [];
    public function getRules() { return $this->r; }
    public function rules($rules = [], $merge = true) { $this->calls[] = 'rules'; $this->r = $rules; return $this; }
    public function setFilters($f) { $this->calls[] = 'filters:' . json_encode($f); return $this; }
    public function setLabels($l) { return $this; }
    public function validate($data = [], $clear = true): bool {
        $this->values = $data; $this->msgs = [];
        foreach ($this->r as $field => $rule) if (empty($data[$field])) $this->msgs[$field] = ["$field is required"];
        if (isset($data['name'])) $this->values['name'] = trim($data['name']);
        return !$this->msgs;
    }
    public function valid(): bool { return !$this->msgs; }
    public function getValues($fields = null, $filtered = true) { return $this->values; }
    public function getMessages() { return new Qon\Arr($this->msgs); }
}
$db = new Qon\Db('sqlite::memory:');
$di = new Qon\Di();
$di->set('db', $db);
$db->getClient()->exec('CREATE TABLE item (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, age INT)');
class Item extends Qon\Mvc\Model { protected $fields = ['id', 'name', 'age']; protected $rules = ['name' => 'required']; }
$log = [];
$hook = function (Item $m, array $names) use ($di, &$log) {
    foreach ($names as $n) $di->hook("model.$n", function ($model) use ($n, &$log) { $log[] = "$n:" . json_encode($model->only(['id', 'name'])); }, $m);
};
$all = ['before.validate', 'after.validate', 'before.create', 'after.create', 'before.update', 'after.update'];

$run = new Run();
$m = (new Item(null, ['name' => '', 'age' => 3, 'note' => 'kept']))->setValidation($run);
$hook($m, $all);
var_dump($m->create());
echo json_encode($m->getMessages()), ' ', json_encode($log), ' ', var_export($m->loaded(), true), "\n";
$log = [];
$m->name = '  Ann ';
var_dump($m->create());
echo json_encode($m->all()), ' ', json_encode($log), ' ', json_encode($run->calls), "\n";
// a second create reuses the run, rules set later do not reach it
$m->setRules(['age' => 'required']);
echo json_encode($m->getRules()), ' ', json_encode($m->getRules('name')), ' ', json_encode($m->getRules(['name', 'x'])), ' ', json_encode($m->setRules(['x' => 1], false)->getRules()), "\n";

// update: the key filter holds the key value at the call; failures restore the data
$log = [];
$m->name = 'Bo';
var_dump($m->update(['age' => 4]));
echo json_encode($m->all()), ' ', json_encode($db->findOne('item', 1)->all()), ' ', json_encode($log), "\n";
$m->name = '';
var_dump($m->update());
echo json_encode($m->all()), ' ', json_encode($m->getMessages()), "\n";
$m->name = 'Cy';
var_dump($m->update(['name']));
echo json_encode($m->all()), "\n";

// extra run, messages, exists and delete states
$extra = new Run(); $extra->r = ['age' => 'x'];
$n = (new Item(null, ['name' => 'Dee']))->setValidation(new Run());
var_dump($n->save([], $extra), $n->getMessages());
$n->age = 9;
var_dump($n->save([], (function () { $e = new Run(); $e->values = ['age' => 9]; return $e; })()), $n->getId());

$o = new Item(null, ['id' => 1, 'name' => 'unsaved']);
var_dump($o->exists() === $o, $o->name);
$q = new Item(null, ['id' => 1, 'name' => 'unsaved']);
var_dump($q->save(), $q->name, $db->findOne('item', 1)->get('name'));
foreach ([0, '0', '', null] as $k) echo var_export((new Item(null, ['id' => $k]))->exists(), true), ' ';
echo "\n";
$gone = new Item(null, ['id' => 99]);
var_dump($gone->exists(), $gone->exists(['id' => 1]) === $gone, $gone->loaded());
var_dump($q->delete(), $q->loaded(), $q->exists(), $db->count('item'));
var_dump((new Item(null, ['id' => 5]))->delete(['name' => 'nobody']));
try { (new Item(null, ['id' => ['IN' => [1, 2]]]))->delete(); } catch (Qon\Exception $e) { echo $e->getMessage(), ' ', $db->count('item'), "\n"; }
try { (new Item(null, ['id' => ['>' => 0], 'name' => 'x']))->update(); } catch (Qon\Exception $e) { echo $e->getMessage(), "\n"; }
// silent mode: a refused statement is reported by the result and getError
$db->getClient()->setAttribute(PDO::ATTR_ERRMODE, PDO::ERRMODE_SILENT);
$bad = (new Item(null, ['name' => 'x']))->setFrom('missing')->setValidation(new Run());
var_dump($bad->create(), $bad->getError(), $bad->loaded());
?>
--EXPECT--
NULL
{"name":["name is required"]} ["before.validate:{\"name\":\"\"}","after.validate:{\"name\":\"\"}"] false
bool(true)
{"name":"Ann","age":3,"note":"kept","id":1} ["before.validate:{\"name\":\"  Ann \"}","after.validate:{\"name\":\"Ann\"}","before.create:{\"name\":\"Ann\"}","after.create:{\"id\":1,\"name\":\"Ann\"}"] ["rules","filters:[]","filters:[]"]
{"name":"required","age":"required"} "required" {"name":"required"} {"x":1}
bool(true)
{"name":"Bo","age":4,"note":"kept","id":1} {"id":1,"name":"Bo","age":4} ["before.validate:{\"id\":1,\"name\":\"Bo\"}","after.validate:{\"id\":1,\"name\":\"Bo\"}","before.update:{\"id\":1,\"name\":\"Bo\"}","after.update:{\"id\":1,\"name\":\"Bo\"}"]
NULL
{"name":"","age":4,"note":"kept","id":1} {"name":["name is required"]}
bool(true)
{"name":"Cy","age":4,"note":"kept","id":1}
NULL
array(1) {
  ["age"]=>
  array(1) {
    [0]=>
    string(15) "age is required"
  }
}
bool(true)
int(2)
bool(true)
string(2) "Cy"
bool(true)
string(7) "unsaved"
string(7) "unsaved"
false false false false 
bool(false)
bool(true)
bool(true)
bool(true)
bool(false)
bool(false)
int(1)
bool(true)
The key value of 'id' must be a scalar 1
The key value of 'id' must be a scalar
bool(false)
string(5) "HY000"
bool(false)
