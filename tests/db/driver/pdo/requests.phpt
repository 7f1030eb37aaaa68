--TEST--
Qon\Db\Driver\Pdo: under php -S, requests that write and read with column names of their own each send their own statements (what one request kept of its strings ends with it)
--EXTENSIONS--
pdo_sqlite
--FILE--
<?php
require __DIR__ . "/../../../include/servers.inc";
$root = sys_get_temp_dir() . "/qon-pdo-requests-" . getmypid();
@mkdir($root);
// The column name is made at run time, so each request has its own string.
file_put_contents("$root/index.php", <<<'PHP'
<?php
class Item extends Qon\Mvc\Model { protected $from = 't'; }
$name = str_repeat($_GET['c'], 3);
$db = new Qon\Db('sqlite::memory:');
$db->getClient()->exec("CREATE TABLE t (id INTEGER PRIMARY KEY, $name TEXT)");
$db->getClient()->exec("INSERT INTO t VALUES (1, 'x'), (2, 'y')");
$di = new Qon\Di();
$di->set('db', $db);
for ($i = 0; $i < 3; $i++) $db->update('t', ['id' => 2], [$name => "u$i"]);
$m = Item::findOne(1);
for ($i = 0; $i < 3; $i++) { $m->$name = "s$i"; $m->save(); }
echo json_encode($db->find('t', null, [], ['id', $name])->toArray()), "\n";
PHP);
$server = qon_server_start($root);
try {
    foreach (['a', 'b', 'a', 'bc', 'b'] as $c) echo file_get_contents("$server[1]/?c=$c");
} finally {
    qon_server_stop($server);
    unlink("$root/index.php");
    rmdir($root);
}
--EXPECT--
[{"id":1,"aaa":"s2"},{"id":2,"aaa":"u2"}]
[{"id":1,"bbb":"s2"},{"id":2,"bbb":"u2"}]
[{"id":1,"aaa":"s2"},{"id":2,"aaa":"u2"}]
[{"id":1,"bcbcbc":"s2"},{"id":2,"bcbcbc":"u2"}]
[{"id":1,"bbb":"s2"},{"id":2,"bbb":"u2"}]
