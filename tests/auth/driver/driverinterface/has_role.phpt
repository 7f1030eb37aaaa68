--TEST--
Qon\Auth\Driver\DriverInterface::hasRole takes the role as optional ("login"), so drivers that default it implement the interface
--FILE--
<?php
class Roles implements Qon\Auth\Driver\DriverInterface {
    public function getUser($defaultValue = null) { return ["roles" => ["login"]]; }
    public function hasRole($user, string $role = "login") { return in_array($role, $user["roles"]); }
    public function login($username, string $password, bool $remember = false, bool $force = false) {}
}
$d = new Roles;
var_dump($d->hasRole($d->getUser()), $d->hasRole($d->getUser(), "admin"));
$p = (new ReflectionMethod(Qon\Auth\Driver\DriverInterface::class, "hasRole"))->getParameters()[1];
var_dump($p->isOptional(), $p->getDefaultValue());
?>
--EXPECT--
bool(true)
bool(false)
bool(true)
string(5) "login"
