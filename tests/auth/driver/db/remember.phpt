--TEST--
Qon\Auth\Driver\Db remember-me: token and cookie issued, autoLogin rotates it, expired/tampered/foreign cookies log nobody in, logout forgets tokens
--EXTENSIONS--
pdo_sqlite
--INI--
session.use_cookies=0
session.save_path=/tmp
--FILE--
<?php
ob_start();
require __DIR__ . '/../../../include/auth.inc';
$_SERVER['HTTP_USER_AGENT'] = 'Browser/1';
[$db, $auth, $di] = qon_auth_db(['lifetime' => 60]);
$pdo = $db->getClient();
$jar = $di->get('cookies');
$_SERVER['HTTP_USER_AGENT'] = 'Browser/1';
$rows = fn() => $pdo->query('SELECT user_id, useragent, token, expires - created AS life FROM user_tokens ORDER BY id')->fetchAll(PDO::FETCH_ASSOC);

$before = time();
var_dump($auth->login('ann', 'annann', true));
[$row] = $rows();
[$name, $value, $expire] = $jar->sent[0];
echo $name, ' ', $row['life'], ' ', $row['useragent'] === sha1('Browser/1') ? 'agent' : 'other', ' ', preg_match('/^[0-9a-f]{32}$/', $row['token']), ' ',
     $expire >= $before + 60 && $expire <= time() + 60 ? 'expiry' : 'bad expiry', "\n";
$jar->deliver();
$first = $jar->get('auth_autologin');
var_dump($first === $row['token']);

// a new session holding only the cookie: autoLogin, token rotated, same expiry
$next = function () use ($di) { $_SESSION = []; $di->set('request', new Qon\Http\Request()); $a = new Qon\Auth\Driver\Db(['lifetime' => 60]); $di->set('auth', $a); return $a; };
$auth = $next();
$user = $auth->getUser();
echo $user->username, ' ', json_encode($_SESSION['auth_user_roles']), ' ', unserialize($_SESSION['auth_user'])->logins, "\n";
[[, $rotated, $expire2]] = $jar->sent;
var_dump($rotated !== null, $expire2 === $expire, $rows()[0]['token'] !== $first);
$jar->deliver();
$second = $jar->get('auth_autologin');
var_dump($second === $rows()[0]['token'], $second !== $first);
$keep = $_COOKIE['auth_autologin'];

// tampered cookie: refused by the signature, the row stays
$_COOKIE['auth_autologin'] = 'x' . $keep;
var_dump($next()->getUser(), count($rows()));
$_COOKIE['auth_autologin'] = $keep;
// another browser: the cookie's signature covers the user agent, so it is refused, the row stays
$_SERVER['HTTP_USER_AGENT'] = 'Other/2';
var_dump($next()->getUser(), count($rows()));
$_SERVER['HTTP_USER_AGENT'] = 'Browser/1';
// a row issued to another user agent is refused and deleted
$_COOKIE['auth_autologin'] = $keep;
$pdo->exec("UPDATE user_tokens SET useragent = '" . sha1('Other/2') . "'");
var_dump($next()->getUser(), count($rows()));

// expired token: not found, and deleted during the lookup
$jar->sent = [];
$next()->login('ann', 'annann', true);
$jar->deliver();
$pdo->exec('UPDATE user_tokens SET expires = ' . (time() - 5));
var_dump($next()->getUser(), count($rows()));

// a token whose user is gone is deleted
$auth = $next();
$auth->login('cy', 'cycy', true);
$jar->deliver();
$pdo->exec('DELETE FROM users WHERE id = 3');
var_dump($next()->getUser(), count($rows()));

// logout removes this browser's cookie and its row; logoutAll every row of the user
$auth = $next();
foreach ([1, 2, 3] as $device) $auth->login('ann', 'annann', true);
$jar->deliver();
var_dump(count($rows()));
$auth = $next();
var_dump($auth->getUser()->username);
$jar->sent = [];
var_dump($auth->logout(false, true), $jar->sent[0][0], $jar->sent[0][2] < 0, count($rows()), isset($_COOKIE['auth_autologin']));
echo ob_get_clean();
?>
--EXPECT--
bool(true)
auth_autologin 60 agent 1 expiry
bool(true)
ann ["login","admin"] 5
bool(true)
bool(true)
bool(true)
bool(true)
bool(true)
bool(false)
int(1)
bool(false)
int(1)
bool(false)
int(0)
bool(false)
int(0)
bool(false)
int(0)
int(3)
string(3) "ann"
bool(true)
string(14) "auth_autologin"
bool(true)
int(0)
bool(false)
