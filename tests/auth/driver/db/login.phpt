--TEST--
Qon\Auth\Driver\Db on SQLite: login paths, roles, force, hostile user names, the session copy, refreshUser and logout
--EXTENSIONS--
pdo_sqlite
--INI--
session.use_cookies=0
session.save_path=/tmp
--FILE--
<?php
ob_start();
require __DIR__ . '/../../../include/auth.inc';
[$db, $auth] = qon_auth_db();
$pdo = $db->getClient();
// [username, password, force] => result
foreach ([['zed', 'x', false], [['$ne' => 1], 'x', false], [['username' => 'ann'], 'annann', false], ['0', 'x', false],
          ['ann', 'bad', false], ['ann', '', false], ['bob', 'bobbob', false], ['bob', 'x', true], ['ann', '', true]] as [$u, $p, $f]) {
    echo json_encode([$u, $p, $f]), ' => ', json_encode($auth->login($u, $p, false, $f)), "\n";
}
$_SESSION = [];
var_dump($auth->login('ann', 'annann'));
$stored = unserialize($_SESSION['auth_user']);
echo get_class($stored), ' ', $stored->logins, ' ', json_encode($_SESSION['auth_user_roles']), ' ',
     $pdo->query('SELECT logins FROM users WHERE id = 1')->fetchColumn(), "\n";
$user = $auth->getUser();
var_dump($user->username, $auth->getUser() === $user, $auth->hasRole($user), $auth->hasRole($user, 'admin'), $auth->loggedIn('admin'));
try { $auth->hasRole(false); } catch (Qon\Exception $e) { echo $e->getMessage(), "\n"; }
// a user model object logs in without a lookup; a link to a missing role is skipped
var_dump($auth->login(Qon\Auth\Driver\Model\Users::findOne(3), 'cycy'), $_SESSION['auth_user_roles'], unserialize($_SESSION['auth_user'])->logins);
var_dump($auth->login(new stdClass, 'x'));

// refreshUser reloads the row and the roles, the login count stays
$auth->logout();
$auth->login('ann', 'annann');
$pdo->exec("UPDATE users SET email = 'new@x' WHERE id = 1");
$pdo->exec('DELETE FROM roles_users WHERE role_id = 2');
var_dump($auth->refreshUser()->email, $_SESSION['auth_user_roles'], unserialize($_SESSION['auth_user'])->logins);
// a user deleted meanwhile is logged out
$pdo->exec('DELETE FROM users WHERE id = 1');
var_dump($auth->refreshUser(), $auth->loggedIn(), isset($_SESSION['auth_user']));
var_dump($auth->refreshUser());

// forged session data logs nobody in
$fresh = new Qon\Auth\Driver\Db();
foreach (['garbage', serialize(new Qon\Arr(['username' => 'ann'])), serialize(['x'])] as $forged) {
    $_SESSION['auth_user'] = $forged;
    $f = new Qon\Auth\Driver\Db();
    var_dump(@$f->getUser(), @$f->loggedIn());
}
echo ob_get_clean();
?>
--EXPECT--
["zed","x",false] => null
[{"$ne":1},"x",false] => null
[{"username":"ann"},"annann",false] => null
["0","x",false] => null
["ann","bad",false] => false
["ann","",false] => false
["bob","bobbob",false] => false
["bob","x",true] => false
["ann","",true] => true
bool(true)
Qon\Auth\Driver\Model\Users 5 ["login","admin"] 5
string(3) "ann"
bool(true)
bool(true)
bool(true)
bool(true)
User must be an object
bool(true)
array(1) {
  [0]=>
  string(5) "login"
}
int(42)
NULL
string(5) "new@x"
array(1) {
  [0]=>
  string(5) "login"
}
int(6)
NULL
bool(false)
bool(false)
NULL
bool(false)
bool(false)
bool(false)
bool(false)
bool(false)
bool(false)
