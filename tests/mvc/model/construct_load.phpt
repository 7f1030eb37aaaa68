--TEST--
Qon\Mvc\Model: construction, hooks, keys, dates, loading and the fields to write
--EXTENSIONS--
pdo_sqlite
--FILE--
<?php
namespace App;
$db = new \Qon\Db('sqlite::memory:');
$di = new \Qon\Di();
$di->set('db', $db);
$db->getClient()->exec('CREATE TABLE blog_post (id INTEGER PRIMARY KEY, title TEXT, body TEXT, extra TEXT)');
$db->insert('blog_post', ['id' => 1, 'title' => 'one', 'body' => 'b1']);
$db->insert('blog_post', ['id' => 2, 'title' => 'two', 'body' => 'b2']);
class BlogPost extends \Qon\Mvc\Model {
    protected $fields = ['id', 'title'];
    public $log = [];
    public function onConstruct() { $this->log[] = 'on:' . json_encode($this->all()); }
    public function initialize() { $this->log[] = 'init:' . json_encode($this->all()); }
    public function pick($f, $p = true) { return $this->fields($f, $p); }
}
class Loose extends \Qon\Mvc\Model { protected $from = 'blog_post'; public function pick($f, $p = true) { return $this->fields($f, $p); } }
class Pair extends \Qon\Mvc\Model { protected $primary = ['user_id', 'role_id']; }

$p = new BlogPost(null, ['title' => 'T', 'extra' => 'x']);
echo json_encode($p->all()), ' ', json_encode($p->log), ' ', $p->getPrimary(), ' ', var_export($p->loaded(), true), "\n";
$r = new \ReflectionProperty(\Qon\Mvc\Model::class, 'from'); $r->setAccessible(true);
echo $r->getValue($p), ' ', $r->getValue(new Pair()), "\n";
echo json_encode((new Pair(null, ['user_id' => 1, 'role_id' => 2]))->getId()), json_encode((new Pair(null, ['user_id' => 1]))->getId()), "\n";
echo $p->setPrimary('title')->getIdKey(), ' ', $p->getId(), "\n";
echo $p->getDateTime(0, true), ' ', (new BlogPost(null, ['at' => '2020-01-02 03:04:05']))->getDateTime('at', true), "\n";
foreach ([null, 0, '', []] as $f) { $m = new BlogPost($f); echo var_export($m->loaded(), true), var_export((new \ReflectionProperty($m, 'isLoaded'))->getValue($m) ?? 'null', true), ' '; }
echo "\n";
$m = new BlogPost(2);
echo json_encode($m->log), "\n";
$m = new BlogPost();
var_dump($m->loadOne(99), $m->loaded(), $m->loadOne(['title' => 'one']) === $m, $m->loaded());
$m->loadOne(2);
echo json_encode($m->all()), "\n";
$list = BlogPost::find(['id' => ['>' => 0]], ['order' => 'id DESC']);
echo get_class($list), ' ', count($list), ' ', get_class($list[0]), ' ', $list[0]->title, ' ', var_export($list[0]->loaded(), true), ' ', count($list[0]->log), "\n";
echo count(BlogPost::find(['title' => 'none'])), ' ', count(BlogPost::find()), ' ', var_export(BlogPost::findOne(), true), ' ', BlogPost::findOne(['title' => 'two'])->body ?? 'no body', "\n";
try { \Qon\Mvc\Model::find(); } catch (\Error $e) { echo $e->getMessage(), "\n"; }
// the values to write
$l = new Loose(null, ['id' => 1, 'title' => 'a', 'body' => 'b']);
echo json_encode($l->pick([])), json_encode($l->pick(['title' => 'z', 'new' => 1])), json_encode($l->pick(['title', 'id'], false)), "\n";
$b = new BlogPost(null, ['id' => 1, 'title' => 'a', 'body' => 'b']);
echo json_encode($b->pick([])), json_encode($b->pick(['title' => 'z', 'new' => 1])), json_encode($b->pick(['title', 'id'])), json_encode($b->pick(['title', 'id'], false)), "\n";
echo json_encode((new Pair(null, ['user_id' => 1, 'role_id' => 2, 'x' => 3]))->setFields([])->getFields()), "\n";
// no container service, no driver
$di->set('db', null);
try { new Loose(); } catch (\RuntimeException $e) { echo $e->getMessage(), "\n"; }
$pair = new Pair();
try { $pair->loadOne(1); } catch (\RuntimeException $e) { echo $e->getMessage(), "\n"; }
try { $p->setFrom('x')->setAutoincrement(false)->setFilters([])->setFields([])->setValidation(null)->setLabels([])->setMessages(['m'])->getMessages(); echo "chained\n"; } catch (\Throwable $e) { echo $e, "\n"; }
?>
--EXPECT--
{"id":null,"title":"T","extra":"x"} ["on:{\"id\":null,\"title\":\"T\",\"extra\":\"x\"}","init:{\"id\":null,\"title\":\"T\",\"extra\":\"x\"}"] id false
blog_post pair
{"user_id":1,"role_id":2}{"user_id":1}
id T
1970-01-01 00:00:00.000000 2020-01-02 03:04:05.000000
false'null' false'null' false'null' false'null' 
["on:{\"id\":null,\"title\":null}","init:{\"id\":2,\"title\":\"two\",\"body\":\"b2\",\"extra\":null}"]
bool(false)
bool(false)
bool(true)
bool(true)
{"id":2,"title":"two","body":"b2","extra":null}
Qon\Arr 2 App\BlogPost two true 2
0 2 false b2
Cannot instantiate abstract class Qon\Mvc\Model
{"id":1,"title":"a","body":"b"}{"id":1,"title":"z","body":"b","new":1}{"title":"a"}
{"id":1,"title":"a"}{"id":1,"title":"z"}{"id":1,"title":"a"}{"title":"a"}
[]
Trying to call method getid on a non-object
Trying to call method findone on a non-object
chained
