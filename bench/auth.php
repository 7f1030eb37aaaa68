<?php
// A logged-in request's Qon\Auth\Driver\Db::getUser against reading the
// session by hand: the first call of a request (a new driver, the user
// model unserialised from the session) and later calls in the same request
// (the user kept on the driver).  The user was logged in once beforehand.
require __DIR__ . "/harness.php";

ini_set("session.use_cookies", "0");
ini_set("session.save_path", sys_get_temp_dir());
$db = new Qon\Db("sqlite::memory:");
$di = new Qon\Di();
$di->set("db", $db);
$pdo = $db->getClient();
$pdo->exec("CREATE TABLE users (id INTEGER PRIMARY KEY AUTOINCREMENT, username TEXT, password TEXT, logins INT, lastlogin INT, email TEXT)");
$pdo->exec("CREATE TABLE roles (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT)");
$pdo->exec("CREATE TABLE roles_users (user_id INT, role_id INT)");
$pdo->exec("INSERT INTO roles (name) VALUES ('login')");
$pdo->prepare("INSERT INTO users (username, password, logins) VALUES ('ann', ?, 0)")
    ->execute([password_hash("secret", PASSWORD_BCRYPT, ["cost" => 4])]);
$pdo->exec("INSERT INTO roles_users VALUES (1, 1)");
$di->get("session");
$auth = new Qon\Auth\Driver\Db(["hash_option" => ["cost" => 4]]);
$di->set("auth", $auth);
if (!$auth->login("ann", "secret")) exit("login failed\n");

qon_bench("getUser, first call of a request",
    fn() => (new Qon\Auth\Driver\Db())->getUser(),
    fn() => isset($_SESSION["auth_user"]) ? unserialize($_SESSION["auth_user"]) : null, 50000);
$user = null;
$auth->getUser();
qon_bench("getUser, later calls",
    fn() => $auth->getUser(),
    function () use (&$user) { return $user ??= isset($_SESSION["auth_user"]) ? unserialize($_SESSION["auth_user"]) : null; });
