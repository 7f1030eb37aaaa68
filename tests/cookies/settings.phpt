--TEST--
Qon\Cookies: expiry and attributes, the required salt, the container, and overrides reached by name
--FILE--
<?php
class Spy extends Qon\Cookies {
    public $sent = [];
    protected function setcookie($name, $value, $expire, $path, $domain, $secure, $httpOnly) {
        $this->sent[] = func_get_args();
        return 'result';
    }
}
// Without a container the first service lookup fails.
$orphan = new Spy('s');
try { $orphan->set('k', 'v'); } catch (RuntimeException $e) { echo $e->getMessage(), "\n"; }

$di = new Qon\Di;
$di->set('request', new class { function getUserAgent() { return ''; } });
$_COOKIE = [];
// Encryption on with the default "crypt" service, which has no key: fails
// clearly instead of writing a payload anyone could forge.
try { (new Spy('salt'))->set('k', 'v'); } catch (Qon\Exception $e) { echo $e->getMessage(), "\n"; }
$di->set('crypt', new Qon\Crypt('crypt key'));

// Defaults, and setters storing their argument unchanged.
$c = new Spy;
echo json_encode([$c->getSalt(), $c->getExpiration(), $c->getPath(), $c->getDomain(), $c->getSecure(), $c->getHttpOnly(), $c->getEncrypt()]), "\n";
$r = new ReflectionProperty('Qon\Cookies', 'di');
$r->setAccessible(true);
var_dump($r->getValue($c) === $di);

// No usable salt: set, and get of a cookie with a "~", refuse.
$_COOKIE['k'] = 'sig~v';
foreach ([null, '', '0', 0, false] as $salt) {
    $c->setSalt($salt);
    foreach (['set' => fn() => $c->set('k', 'v'), 'get' => fn() => $c->get('k')] as $op => $f) {
        try { $f(); echo "$op: no error\n"; } catch (Qon\Exception $e) { echo $op, " ", var_export($salt, true), ": ", $e->getMessage(), "\n"; }
    }
}
$_COOKIE = ['plain' => 'nosig'];
var_dump($c->get('plain', 'd'), $c->get('none', 'd'));   // never reach the salt

// Expiry: lifetime 0 uses `expiration` (converted to an integer); a lifetime
// is an absolute time, passed unchanged.  Attributes come from the
// properties at the time of the call.
$c = (new Spy('salt'))->setEncrypt(false);
var_dump($c->set('a', 'v'));
$c->setExpiration('1700000000')->set('b', 'v');
$c->set('c', 'v', 1800000000);
$c->set('d', 'v', -5);
$c->setPath('/app')->setDomain('example.test')->setSecure(1)->setHttpOnly('yes')->set('e', 'v');
var_dump($c->remove('never-sent'));
foreach ($c->sent as $args) { $args[1] = $args[1] === null ? null : substr($args[1], 41); echo json_encode($args), "\n"; }

// Overrides of salt and setcookie are used by get, set and remove.
class Fixed extends Spy { public function salt($name, $value) { return "SIG:$name"; } }
$f = (new Fixed('salt'))->setEncrypt(false);
$f->set('x', 'val');
$_COOKIE['x'] = 'SIG:x~val';
$_COOKIE['y'] = 'SIG:x~val';
var_dump($f->sent[0][1], $f->get('x'), $f->get('y', 'moved'), $f->sent[1][0]);

// A "crypt" service whose decrypt gives false: get gives false, not the default.
$di->set('crypt', new class { function encrypt($v) { return "E($v)"; } function decrypt($v) { return false; } });
$e = new Spy('salt');
$e->set('z', 'plain');
var_dump(substr($e->sent[0][1], 41));
$_COOKIE['z'] = $e->sent[0][1];
var_dump($e->get('z', 'default'));
--EXPECT--
Trying to call method get on a non-object
The encryption key must not be empty
["",0,"\/",null,false,false,true]
bool(true)
set NULL: A valid cookie salt is required.
get NULL: A valid cookie salt is required.
set '': A valid cookie salt is required.
get '': A valid cookie salt is required.
set '0': A valid cookie salt is required.
get '0': A valid cookie salt is required.
set 0: A valid cookie salt is required.
get 0: A valid cookie salt is required.
set false: A valid cookie salt is required.
get false: A valid cookie salt is required.
string(1) "d"
string(1) "d"
string(6) "result"
string(6) "result"
["a","v",0,"\/","",false,false]
["b","v",1700000000,"\/","",false,false]
["c","v",1800000000,"\/","",false,false]
["d","v",-5,"\/","",false,false]
["e","v",1700000000,"\/app","example.test",true,true]
["never-sent","",-86400,"\/app","example.test",true,true]
string(9) "SIG:x~val"
string(3) "val"
string(5) "moved"
string(1) "y"
string(8) "E(plain)"
bool(false)
