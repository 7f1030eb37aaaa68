--TEST--
Qon\Cookies: signed values, encryption, removal of tampered cookies and the attributes written
--FILE--
<?php
class Agent { public $ua = 'agent/1.0'; function getUserAgent() { return $this->ua; } }
class Spy extends Qon\Cookies {
    public $sent = [];
    protected function setcookie($name, $value, $expire, $path, $domain, $secure, $httpOnly) {
        $this->sent[] = [$name, $value, $expire, $path, $domain, $secure, $httpOnly];
        return true;
    }
    // What the client sends back next time.
    function deliver() { foreach ($this->sent as [$n, $v, $e]) { if ($e < 0) unset($_COOKIE[$n]); else $_COOKIE[$n] = $v; } $this->sent = []; }
}
$di = new Qon\Di;
$agent = new Agent;
$di->set('request', $agent);
$di->set('crypt', new Qon\Crypt('crypt key'));
$_COOKIE = [];

// Without encryption: "<sha1(ua . name . value . salt)>~<value>", and a "~"
// inside the value survives the round trip.
$plain = (new Spy('pepper'))->setEncrypt(false);
var_dump($plain->set('k', 'a~b~c'));
[$name, $value] = $plain->sent[0];
var_dump($value === sha1('agent/1.0' . 'k' . 'a~b~c' . 'pepper') . '~a~b~c');
var_dump($plain->salt('k', 'a~b~c') === substr($value, 0, 40));
var_dump($plain->set('k', 'x'), $_COOKIE);          // set leaves $_COOKIE alone
$plain->sent = [$plain->sent[0]];
$plain->deliver();
var_dump($plain->get('k'));

// With encryption: the signature covers the payload; get gives the plain
// value back; "" and "0" are stored as they are and read back.
$enc = new Spy('pepper');
foreach (['secret value', '', '0', 'tilde~inside'] as $i => $v) $enc->set("e$i", $v);
$stored = substr($enc->sent[0][1], 41);
var_dump(substr($enc->sent[0][1], 0, 41) === sha1('agent/1.0e0' . $stored . 'pepper') . '~');
var_dump((new Qon\Crypt('crypt key'))->decrypt($stored));
var_dump($enc->sent[1][1] === sha1('agent/1.0e1pepper') . '~', $enc->sent[2][1] === sha1('agent/1.0e20pepper') . '~0');
$enc->deliver();
var_dump($enc->get('e0'), $enc->get('e1'), $enc->get('e2'), $enc->get('e3'));

// Tampering of any part, another salt and another user agent: the cookie is
// removed and the default returned.
$check = function (string $label, Qon\Cookies $c, string $key) {
    $before = $_COOKIE[$key] ?? null;
    $r = $c->get($key, 'DEFAULT');
    echo str_pad($label, 18), var_export($r, true), " has=", var_export($c->has($key), true),
         " sent=", json_encode($c->sent), "\n";
    $c->sent = [];
};
$_COOKIE['e0'][0] = $_COOKIE['e0'][0] === 'a' ? 'b' : 'a';
$check('signature', $enc, 'e0');
$_COOKIE['e3'] .= 'x';
$check('value', $enc, 'e3');
$_COOKIE['moved'] = $_COOKIE['e1'];
$check('name', $enc, 'moved');
$check('salt', (new Spy('other'))->setEncrypt(false), 'k');
$_COOKIE['k'] = $plain->salt('k', 'v') . '~v';
$agent->ua = 'agent/2.0';
$check('user agent', $plain, 'k');
$agent->ua = 'agent/1.0';
$_COOKIE['nosig'] = 'plain';
$check('no tilde', $plain, 'nosig');
$check('absent', $plain, 'absent');
$_COOKIE['arr'] = ['x' => 'y'];
$check('array cookie', $plain, 'arr');

// A correctly signed value that is no payload: decrypt's errors pass through.
$_COOKIE['raw'] = $enc->salt('raw', 'not a payload') . '~not a payload';
try { $enc->get('raw'); } catch (Qon\Exception $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
var_dump(isset($_COOKIE['raw']));
--EXPECTF--
bool(true)
bool(true)
bool(true)
bool(true)
array(0) {
}
string(5) "a~b~c"
bool(true)
string(12) "secret value"
bool(true)
bool(true)
string(12) "secret value"
string(0) ""
string(1) "0"
string(12) "tilde~inside"
signature         'DEFAULT' has=false sent=[["e0","",-86400,"\/","",false,false]]
value             'DEFAULT' has=false sent=[["e3","",-86400,"\/","",false,false]]
name              'DEFAULT' has=false sent=[["moved","",-86400,"\/","",false,false]]
salt              'DEFAULT' has=false sent=[["k","",-86400,"\/","",false,false]]
user agent        'DEFAULT' has=false sent=[["k","",-86400,"\/","",false,false]]
no tilde          'DEFAULT' has=true sent=[]
absent            'DEFAULT' has=false sent=[]
array cookie      'DEFAULT' has=false sent=[["arr","",-86400,"\/","",false,false]]
Qon\Exception: Invalid data passed to encrypter.
bool(true)
