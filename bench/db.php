<?php
// Models against the same work through hand-written PDO prepared
// statements, on SQLite in memory and, where MariaDB can be started here,
// on a MariaDB server on loopback: a model loaded by id, a find of 1,000
// rows, and a save of a changed model.
if (!extension_loaded("pdo_sqlite")) {
    // bench/run starts PHP without its ini files; PDO and its drivers are
    // loaded here, in the same configuration otherwise.
    $cmd = array_merge(qon_db_bench_php(), ["-d", "extension=pdo", "-d", "extension=pdo_sqlite", "-d", "extension=mysqlnd",
                                            "-d", "extension=pdo_mysql",
                                            "-d", "extension=posix", __FILE__]);
    passthru(implode(" ", array_map("escapeshellarg", $cmd)), $status);
    exit($status);
}
function qon_db_bench_php(): array
{
    require_once __DIR__ . "/harness.php";
    return qon_bench_php();
}
require_once __DIR__ . "/harness.php";
require_once __DIR__ . "/../tests/include/db.inc";

class BenchPost extends Qon\Mvc\Model
{
    protected $from = "post";
}

function db_bench(string $label, Qon\Db $db, string $kind): void
{
    $pdo = $db->getClient();
    $pdo->exec("DROP TABLE IF EXISTS post");
    $id = $kind === "mysql" ? "INT AUTO_INCREMENT PRIMARY KEY" : "INTEGER PRIMARY KEY AUTOINCREMENT";
    $pdo->exec("CREATE TABLE post (id $id, title VARCHAR(100), body TEXT, views INT)");
    $pdo->beginTransaction();
    $insert = $pdo->prepare("INSERT INTO post (title, body, views) VALUES (?, ?, ?)");
    for ($i = 1; $i <= 1000; $i++) $insert->execute(["title $i", str_repeat("body ", 20), $i]);
    $pdo->commit();
    // The statements as a user writes them, literal text in the dialect's
    // quoting (made once here, not on every call).
    $q = $kind === "mysql" ? fn($n) => "`$n`" : fn($n) => "[$n]";
    $by_id = "SELECT * FROM {$q('post')} WHERE {$q('id')}=? LIMIT 1";
    $all = "SELECT * FROM {$q('post')}";
    $update = "UPDATE {$q('post')} SET {$q('title')} = :title, {$q('body')} = :body, {$q('views')} = :views WHERE {$q('id')} = :id";
    $n = 0;
    qon_bench("$label: model by id", function () use (&$n) {
        return BenchPost::findOne(++$n % 1000 + 1);
    }, function () use ($pdo, &$n, $by_id) {
        $st = $pdo->prepare($by_id);
        $st->execute([++$n % 1000 + 1]);
        return $st->fetch(PDO::FETCH_ASSOC);
    }, $kind === "mysql" ? 5000 : 20000);
    qon_bench("$label: find 1,000 rows", function () {
        return BenchPost::find();
    }, function () use ($pdo, $all) {
        $st = $pdo->prepare($all);
        $st->execute();
        return $st->fetchAll(PDO::FETCH_ASSOC);
    }, 100);
    $model = BenchPost::findOne(1);
    qon_bench("$label: save a changed model", function () use ($model, &$n) {
        $model->views = ++$n;
        return $model->save();
    }, function () use ($pdo, &$n, $update) {
        $st = $pdo->prepare($update);
        return $st->execute([":title" => "title 1", ":body" => str_repeat("body ", 20), ":views" => ++$n, ":id" => 1]);
    }, $kind === "mysql" ? 2000 : 20000);
}

$di = new Qon\Di();
$db = new Qon\Db("sqlite::memory:");
$di->set("db", $db);
db_bench("sqlite", $db, "sqlite");
if (qon_db_missing("mysql") === null) {
    $server = qon_db_start("mysql");
    try {
        $db = new Qon\Db("mysql", $server["host"], $server["port"], $server["name"], $server["user"], $server["password"]);
        $di->set("db", $db);
        db_bench("mariadb", $db, "mysql");
    } finally {
        ($server["stop"])();
    }
}
