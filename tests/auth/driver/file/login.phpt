--TEST--
Qon\Auth\Driver\File: login paths, the user read back from the session, hasRole and its errors
--INI--
session.use_cookies=0
session.save_path=/tmp
--FILE--
<?php
ob_start();
new Qon\Di();
$users = [
    'ann' => ['password' => password_hash('secret', PASSWORD_BCRYPT, ['cost' => 4]), 'roles' => ['login', 1], 'mail' => 'a@x'],
    'noroles' => ['password' => password_hash('secret', PASSWORD_BCRYPT, ['cost' => 4])],
];
class Counting extends Qon\Auth\Driver\File {
    public $checks = 0;
    public function hash(string $p) { $this->checks++; return parent::hash($p); }
}
$a = new Counting(['users' => $users, 'hash_option' => ['cost' => 4]]);
var_dump($a->getOption('users'));
// [username, password, force] => result; unknown names and wrong passwords log nobody in
foreach ([['', 'x', false], ['0', 'x', false], ['zed', 'x', false], ['ann', '', false], ['ann', '0', false],
          ['ann', 'bad', false], ['ann', 'bad', true], ['ann', '', true]] as [$u, $p, $f]) {
    echo json_encode([$u, $p, $f]), ' => ', json_encode($a->login($u, $p, false, $f)), "\n";
}
$_SESSION = [];
try { $a->login(['ann'], 'secret'); } catch (Qon\Exception $e) { echo $e->getMessage(), "\n"; }
try { $a->login('noroles', 'secret'); } catch (TypeError $e) { echo "TypeError\n"; }
var_dump($_SESSION);

$id = session_id();
var_dump($a->login('ann', 'secret'), session_id() !== $id, $_SESSION['auth_user'], $_SESSION['auth_user_roles']);
$u = $a->getUser();
$u->set('mail', 'changed');
echo get_class($u), ' ', $u->get('username'), ' ', $a->getUser()->get('mail'), ' ', $a->getUser() !== $a->getUser() ? 'fresh' : 'same', "\n";
var_dump($a->hasRole($u), $a->hasRole($users['ann'], '1'), $a->hasRole($u, 'admin'), $a->loggedIn('login'));
try { $a->hasRole('ann'); } catch (Qon\Exception $e) { echo $e->getMessage(), "\n"; }
// logout forgets the cached user as well
var_dump($a->logout(), $a->getUser(), $a->loggedIn());

// a session naming a user the list does not hold (forged or stale) gives nobody
$_SESSION['auth_user'] = 'ghost';
var_dump(@$a->getUser(), @$a->loggedIn());
unset($_SESSION['auth_user']);
// a truthy default while nobody is logged in is cached
var_dump($a->getUser(['username' => 'guest'])->get('username'), $a->getUser()->get('username'));
// unknown users pay one hash like known ones
$b = new Counting(['users' => $users, 'hash_method' => 'sha256']);
$b->login('zed', 'pw'); $b->login('ann', 'pw');
var_dump($b->checks);
echo ob_get_clean();
?>
--EXPECTF--
NULL
["","x",false] => null
["0","x",false] => null
["zed","x",false] => null
["ann","",false] => false
["ann","0",false] => false
["ann","bad",false] => false
["ann","bad",true] => true
["ann","",true] => true
Username must be a string

Notice: Undefined index: roles in %s on line %d
TypeError
array(0) {
}
bool(true)
bool(true)
string(3) "ann"
array(2) {
  [0]=>
  string(5) "login"
  [1]=>
  int(1)
}
Qon\Arr ann a@x fresh
bool(true)
bool(true)
bool(false)
bool(true)
User must be an array
bool(true)
NULL
bool(false)
NULL
bool(false)
string(5) "guest"
string(5) "guest"
int(2)
