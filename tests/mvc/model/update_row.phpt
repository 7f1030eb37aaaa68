--TEST--
Qon\Mvc\Model: a save met again sends the statement text of the first with fresh values (the key's column left out of the written ones when it is generated, the filter's value the key's as the write began); a value that cannot be bound is refused on every save; rows of one class keep their own keys
--EXTENSIONS--
pdo_sqlite
--FILE--
<?php
class Statement extends PDOStatement {
    public static $log = [];
    public function execute(?array $params = null): bool {
        self::$log[] = $this->queryString . ' ' . json_encode($params);
        return parent::execute($params);
    }
}
class Post extends Qon\Mvc\Model { protected $from = 'post'; }
class Account extends Qon\Mvc\Model { protected $from = 'account'; protected $primary = 'uid'; protected $autoincrement = false; }
$db = new Qon\Db('sqlite::memory:');
$pdo = $db->getClient();
$pdo->exec('CREATE TABLE post (id INTEGER PRIMARY KEY AUTOINCREMENT, title TEXT, views INT)');
$pdo->exec('CREATE TABLE account (uid TEXT PRIMARY KEY, name TEXT)');
$pdo->exec("INSERT INTO post VALUES (1, 'a', 1), (2, 'b', 2), (3, 'c', 3)");
$pdo->exec("INSERT INTO account VALUES ('u1', 'x')");
$pdo->setAttribute(PDO::ATTR_STATEMENT_CLASS, [Statement::class]);
$di = new Qon\Di();
$di->set('db', $db);
$saves = [
    // [model, changes, fields given to save]
    'post' => [Post::findOne(1), ['views' => 10], null],
    'account' => [Account::findOne(['uid' => 'u1']), ['name' => 'y'], null],
    'listed' => [Post::findOne(2), ['title' => 'B', 'views' => 20], ['title']],
    'array' => [Post::findOne(3), ['title' => ['no']], null],
    'moved' => [Post::findOne(3), ['title' => 'm'], null],
];
// A hook that changes the key: the row written is the one the key named as
// the write began.
$di->hook('model.before.update', function ($m) { $m->id = 7; }, $saves['moved'][0]);
foreach ($saves as $label => [$model, $changes, $fields]) {
    for ($i = 0; $i < 3; $i++) {
        Statement::$log = [];
        foreach ($changes as $k => $v) $model->$k = is_int($v) ? $v + $i : $v;
        try {
            $status = json_encode($fields === null ? $model->save() : $model->save($fields));
        } catch (Qon\Exception $e) {
            $status = $e->getMessage();
        }
        echo "$label: $status ", implode(' | ', Statement::$log), ' ', json_encode($model->toArray()), "\n";
        if ($label === 'moved') $model->id = 3;
    }
}
// Two rows of one class saved in turn: each writes its own row.
$a = Post::findOne(1);
$b = Post::findOne(2);
foreach ([$a, $b, $a, $b] as $n => $m) {
    $m->views = 100 + $n;
    $m->save();
}
echo json_encode($pdo->query('SELECT * FROM post')->fetchAll(PDO::FETCH_NUM)), ' ',
    json_encode($pdo->query('SELECT * FROM account')->fetchAll(PDO::FETCH_NUM)), "\n";
// A connection of the application's class after the engine's own: its
// prepare is the one called.
class LoggedPdo extends PDO {
    public function prepare($query, $options = []): PDOStatement|false { echo "prepare $query\n"; return parent::prepare($query, $options); }
}
class Logged extends Qon\Db\Driver\Pdo {
    public function __construct(...$a) {
        parent::__construct(...$a);
        $this->client = new LoggedPdo('sqlite::memory:');
        $this->client->exec('CREATE TABLE post (id INTEGER PRIMARY KEY AUTOINCREMENT, title TEXT, views INT)');
        $this->client->exec("INSERT INTO post VALUES (1, 'a', 1)");
    }
}
$di->set('db', new Qon\Db(new Logged('sqlite::memory:')));
$m = Post::findOne(1);
$m->views = 5;
var_dump($m->save());
--EXPECT--
post: true UPDATE [post] SET [title] = :title, [views] = :views WHERE [id] = :id {":title":"a",":views":10,":id":1} {"id":1,"title":"a","views":10}
post: true UPDATE [post] SET [title] = :title, [views] = :views WHERE [id] = :id {":title":"a",":views":11,":id":1} {"id":1,"title":"a","views":11}
post: true UPDATE [post] SET [title] = :title, [views] = :views WHERE [id] = :id {":title":"a",":views":12,":id":1} {"id":1,"title":"a","views":12}
account: true UPDATE [account] SET [uid] = :uid, [name] = :name WHERE [uid] = :uid1 {":uid":"u1",":name":"y",":uid1":"u1"} {"uid":"u1","name":"y"}
account: true UPDATE [account] SET [uid] = :uid, [name] = :name WHERE [uid] = :uid1 {":uid":"u1",":name":"y",":uid1":"u1"} {"uid":"u1","name":"y"}
account: true UPDATE [account] SET [uid] = :uid, [name] = :name WHERE [uid] = :uid1 {":uid":"u1",":name":"y",":uid1":"u1"} {"uid":"u1","name":"y"}
listed: true UPDATE [post] SET [title] = :title WHERE [id] = :id {":title":"B",":id":2} {"id":2,"title":"B","views":20}
listed: true UPDATE [post] SET [title] = :title WHERE [id] = :id {":title":"B",":id":2} {"id":2,"title":"B","views":21}
listed: true UPDATE [post] SET [title] = :title WHERE [id] = :id {":title":"B",":id":2} {"id":2,"title":"B","views":22}
array: The value of 'title' must not be an array  {"id":3,"title":["no"],"views":3}
array: The value of 'title' must not be an array  {"id":3,"title":["no"],"views":3}
array: The value of 'title' must not be an array  {"id":3,"title":["no"],"views":3}
moved: true UPDATE [post] SET [title] = :title, [views] = :views WHERE [id] = :id {":title":"m",":views":3,":id":3} {"id":3,"title":"m","views":3}
moved: true UPDATE [post] SET [title] = :title, [views] = :views WHERE [id] = :id {":title":"m",":views":3,":id":3} {"id":3,"title":"m","views":3}
moved: true UPDATE [post] SET [title] = :title, [views] = :views WHERE [id] = :id {":title":"m",":views":3,":id":3} {"id":3,"title":"m","views":3}
[[1,"a",102],[2,"B",103],[3,"m",3]] [["u1","y"]]
prepare SELECT * FROM [post] WHERE [id]=1 LIMIT 1
prepare UPDATE [post] SET [title] = :title, [views] = :views WHERE [id] = :id
bool(true)
