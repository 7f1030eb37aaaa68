--TEST--
Qon\Validation behind a model: rules, labels and Unique against SQLite decide whether create writes
--EXTENSIONS--
pdo_sqlite
--FILE--
<?php
$di = new Qon\Di();
$db = new Qon\Db('sqlite::memory:');
$di->set('db', $db);
$db->query('CREATE TABLE users (id INTEGER PRIMARY KEY AUTOINCREMENT, email VARCHAR(100), name VARCHAR(100))');
class Users extends Qon\Mvc\Model
{
    protected $rules = ['email' => 'required|email|unique:users', 'name' => 'required|length:2,20'];
    protected $labels = ['email' => 'E-mail'];
}
var_dump((new Users(null, ['email' => 'ann@example.org', 'name' => 'Ann']))->create());
$again = new Users(null, ['email' => 'ann@example.org', 'name' => 'A']);
var_dump($again->create());
echo json_encode($again->getMessages()), ' ', $db->count('users'), "\n";
?>
--EXPECT--
bool(true)
NULL
{"email":["Field E-mail must be unique"],"name":["Field name must be at least 2 characters long"]} 1
