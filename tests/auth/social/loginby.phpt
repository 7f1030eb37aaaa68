--TEST--
The database driver's loginBy with an authenticated social account on SQLite
--INI--
session.use_cookies=0
session.save_path=/tmp
--EXTENSIONS--
pdo_sqlite
--FILE--
<?php
ob_start();
require __DIR__ . '/../../include/auth.inc';
[$db, $auth, $di] = qon_auth_db();
$db->getClient()->exec("INSERT INTO user_social (social_id, type, user_id) VALUES ('fb1', 'facebook', 1), ('fb2', 'facebook', 2), ('fb1', 'google', 2)");
class Stand extends Qon\Auth\Social\Facebook {
    public function __construct(private array $profile) { parent::__construct(['client_id' => 'i', 'client_secret' => 's', 'redirect_uri' => 'https://r']); }
    public function authenticate() { $this->userInfo = $this->profile; return true; }
}
$social = fn(string $id) => new Qon\Auth\Social(new Stand(['id' => $id]));
foreach (['fb9' => 'linked to nobody', 'fb2' => 'user without the login role'] as $id => $case) {
    $s = $social($id);
    $s->authenticate();
    printf("%-28s %s, session %s\n", $case, var_export($auth->loginBy($s), true), var_export($_SESSION['auth_user'] ?? null, true));
}
$s = $social('fb1');
$s->authenticate();
var_dump($auth->loginBy($s, true), $auth->getUser()->username, $_SESSION['auth_user_roles'], count($di->get('cookies')->sent));
?>
--EXPECT--
linked to nobody             NULL, session NULL
user without the login role  false, session NULL
bool(true)
string(3) "ann"
array(2) {
  [0]=>
  string(5) "login"
  [1]=>
  string(5) "admin"
}
int(1)
