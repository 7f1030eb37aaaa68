--TEST--
Qon\Auth\Driver: default options, merging, hashing in both modes, session keys, loggedIn and logout
--INI--
session.use_cookies=0
session.save_path=/tmp
--FILE--
<?php
ob_start();
class Plain extends Qon\Auth\Driver {
    public $asked = [];
    public function hasRole($user, $role) { $this->asked[] = $role; return $role === 'yes'; }
    public function record($user, $roles) { $this->completeLogin($user, $roles); }
}
try { new Plain(); } catch (RuntimeException $e) { echo get_class($e), ': ', $e->getMessage(), "\n"; }
$di = new Qon\Di();
$d = new Plain(['session_key' => 'me', 'extra' => 1, 5 => 'x']);
echo json_encode((fn() => $this->options)->call($d)), "\n";
var_dump($d->setOption('n', null) === $d, $d->getOption('n', 'dflt'), $d->getOption('never', 'dflt'));

// password mode: fresh salt each time; HMAC mode: a fixed digest, exact text only
$h1 = $d->hash('pw'); $h2 = $d->hash('pw');
var_dump(password_get_info($h1)['algoName'], $h1 !== $h2, $d->checkHash('pw', $h1), $d->checkHash('px', $h1));
$d->setOption('hash_method', 'sha256')->setOption('hash_key', 'k');
$hex = $d->hash('pw');
var_dump($hex === hash_hmac('sha256', 'pw', 'k'), $d->checkHash('pw', $hex), $d->checkHash('pw', strtoupper($hex)), $d->checkHash('pw', substr($hex, 1)));
$d->setOption('hash_method', null)->setOption('hash_option', ['cost' => 4]);
var_dump(strncmp($d->hash('pw'), '$2y$04$', 7) === 0);

// login state in the session under the configured keys
$id = session_id();
var_dump($d->loggedIn(), $d->getUser('none'));
$d->record('ann', ['login', 1]);
var_dump(session_id() !== $id, $_SESSION['me'], $d->loggedIn(), $d->loggedIn(''), $d->loggedIn('1'), $d->loggedIn('admin'));
unset($_SESSION['auth_user_roles']);
var_dump($d->loggedIn('login'));
$d->setOption('session_roles', false);
var_dump($d->loggedIn('yes'), $d->asked);
$id = session_id();
var_dump($d->logout(), isset($_SESSION['me']), session_id() !== $id);
// a destroyed session no longer counts as logged in for the rest of the request
$d->setOption('session_roles', 'auth_user_roles');
$d->record('ann', ['login']);
var_dump($d->logout(true), $_SESSION);
echo ob_get_clean();
?>
--EXPECT--
RuntimeException: Trying to call method get on a non-object
{"hash_method":"2y","hash_option":[],"hash_key":"","session_key":"me","session_roles":"auth_user_roles","lifetime":1209600,"extra":1,"0":"x"}
bool(true)
NULL
string(4) "dflt"
string(6) "bcrypt"
bool(true)
bool(true)
bool(false)
bool(true)
bool(true)
bool(false)
bool(false)
bool(true)
bool(false)
string(4) "none"
bool(true)
string(3) "ann"
bool(true)
bool(true)
bool(true)
bool(false)
bool(false)
bool(true)
array(1) {
  [0]=>
  string(3) "yes"
}
bool(true)
bool(false)
bool(true)
bool(true)
array(0) {
}
