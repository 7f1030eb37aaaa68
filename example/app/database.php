<?php
// The example's database: a small SQLite file in the temporary folder (one
// per checkout), its tables created on first use.  "post" holds the posts;
// "users", "roles", "roles_users" and "user_tokens" are the tables of the
// database authentication driver.  No user is built in: add one with
//   scripts/php example/cli.php --action=adduser --name=ann
// (the password is read from standard input, stored as a password hash).
function example_db(): Qon\Db
{
    $db = new Qon\Db("sqlite:" . sys_get_temp_dir() . "/qon-example-" . md5(dirname(__DIR__) . "/public") . ".sqlite");
    $pdo = $db->getClient();
    if (!$db->count("sqlite_master", ["type" => "table", "name" => "post"])) {
        $pdo->exec("CREATE TABLE post (id INTEGER PRIMARY KEY AUTOINCREMENT, title TEXT NOT NULL, body TEXT)");
        $add = $pdo->prepare("INSERT INTO post (title, body) VALUES (?, ?)");
        for ($i = 1; $i <= 25; $i++) $add->execute(["Post $i", "Text of post $i"]);
    }
    if (!$db->count("sqlite_master", ["type" => "table", "name" => "users"])) {
        $pdo->exec("CREATE TABLE users (id INTEGER PRIMARY KEY AUTOINCREMENT, username TEXT NOT NULL UNIQUE,
                    password TEXT NOT NULL, email TEXT, logins INT NOT NULL DEFAULT 0, lastlogin INT)");
        $pdo->exec("CREATE TABLE roles (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL UNIQUE)");
        $pdo->exec("CREATE TABLE roles_users (user_id INT NOT NULL, role_id INT NOT NULL, PRIMARY KEY (user_id, role_id))");
        $pdo->exec("CREATE TABLE user_tokens (id INTEGER PRIMARY KEY AUTOINCREMENT, user_id INT NOT NULL,
                    useragent TEXT, token TEXT NOT NULL UNIQUE, created INT, expires INT)");
        $pdo->exec("INSERT INTO roles (name) VALUES ('login')");
    }
    return $db;
}
