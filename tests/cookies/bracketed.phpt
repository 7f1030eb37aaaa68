--TEST--
Qon\Cookies::get of a bracketed cookie name (an array in $_COOKIE) treats it as tampered, without warnings under the framework's error handler
--FILE--
<?php
class Spy extends Qon\Cookies {
    public $sent = [];
    protected function setcookie($name, $value, $expire, $path, $domain, $secure, $httpOnly) {
        $this->sent[] = [$name, $value, $expire];
        return true;
    }
}
$di = (new Qon\Di)->errors();
$di->set('request', new class { function getUserAgent() { return 'ua'; } });
$di->set('crypt', new Qon\Crypt('key'));
// As PHP fills $_COOKIE for the header "Cookie: name[x]=1; list[]=a; list[]=b".
$_COOKIE = ['name' => ['x' => '1'], 'list' => ['a', 'b']];
foreach ([new Spy('salt'), new Spy()] as $c) {
    var_dump($c->get('name', 'default'), $c->get('list'), $c->has('name'), $c->has('list'), $c->sent);
    $_COOKIE = ['name' => ['x' => ['deeper' => '1']]];
}
restore_error_handler();
?>
--EXPECT--
string(7) "default"
NULL
bool(false)
bool(false)
array(2) {
  [0]=>
  array(3) {
    [0]=>
    string(4) "name"
    [1]=>
    string(0) ""
    [2]=>
    int(-86400)
  }
  [1]=>
  array(3) {
    [0]=>
    string(4) "list"
    [1]=>
    string(0) ""
    [2]=>
    int(-86400)
  }
}
string(7) "default"
NULL
bool(false)
bool(false)
array(1) {
  [0]=>
  array(3) {
    [0]=>
    string(4) "name"
    [1]=>
    string(0) ""
    [2]=>
    int(-86400)
  }
}
