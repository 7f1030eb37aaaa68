--TEST--
Qon\Crypt: payload layout, both paddings, the MAC over IV and value, and round trips
--FILE--
<?php
$key = "k3y-of-any-length";
$c = new Qon\Crypt($key);

// The JSON layer: exactly iv, value, mac in this order, no whitespace,
// slashes escaped; the MAC is HMAC-SHA256 over the iv text then the value text.
$p = $c->encrypt("a 9b text");
$json = base64_decode($p, true);
var_dump(base64_encode($json) === $p);
var_dump((bool)preg_match('~^\{"iv":"[A-Za-z0-9+\\\\/=]+","value":"[A-Za-z0-9+\\\\/=]+","mac":"[0-9a-f]{64}"\}$~', $json));
var_dump(strpos(str_replace('\/', '', $json), '/') === false);
$d = json_decode($json, true);
var_dump($d['mac'] === hash_hmac('sha256', $d['iv'] . $d['value'], $key));
var_dump($d['mac'] !== hash_hmac('sha256', $d['value'], $key));

// Own padding under OpenSSL's PKCS#7: a 9-byte text serializes to 16 bytes,
// gets a whole block of 16 x chr(16), and gives 48 bytes of ciphertext.
$raw = base64_decode($d['value']);
var_dump(strlen(base64_decode($d['iv'])), strlen($raw));
var_dump(openssl_decrypt($raw, 'aes-256-cbc', $key, OPENSSL_RAW_DATA, base64_decode($d['iv'])) === 's:9:"a 9b text";' . str_repeat(chr(16), 16));

// Ciphertext length is 16 * (floor(s / 16) + 2) for a serialization of s bytes.
foreach (["", "x", str_repeat("y", 24), str_repeat("z", 100)] as $t) {
    $v = base64_decode(json_decode(base64_decode($c->encrypt($t)), true)['value']);
    $s = strlen(serialize($t));
    echo strlen($t), " -> ", strlen($v), " ", strlen($v) === 16 * (intdiv($s, 16) + 2) ? "ok" : "WRONG", "\n";
}

// Round trips, and a fresh IV every time.
$texts = ["", "0", "~", "a~b~c", "üñíçødé", "\0\x01\xff binary \x10\x10", str_repeat("long ", 2000), 's:3:"abc";'];
foreach ($texts as $t) {
    $a = $c->encrypt($t);
    $b = $c->encrypt($t);
    if ($a === $b || $c->decrypt($a) !== $t || $c->decrypt($b) !== $t) echo "FAIL for ", bin2hex($t), "\n";
}
echo "round trips done\n";

// Another instance with the same key and cipher reads the payload, whatever
// its block.
$eight = (new Qon\Crypt($key))->setBlock(8);
var_dump((new Qon\Crypt($key))->decrypt($eight->encrypt("eight")));

// Setters store unchanged and return the object; the default settings.
$r = new ReflectionObject($c);
foreach (['key', 'cipher', 'mode', 'block'] as $name) {
    $prop = $r->getProperty($name);
    $prop->setAccessible(true);
    echo $name, "=", var_export($prop->getValue(new Qon\Crypt), true), " ";
}
echo "\n";
$m = new Qon\Crypt;
var_dump($m->setKey([1]) === $m, $m->setCipher(5) === $m, $m->setMode(null) === $m, $m->setBlock("8") === $m);
$prop = $r->getProperty('block'); $prop->setAccessible(true);
var_dump($prop->getValue($m));
--EXPECT--
bool(true)
bool(true)
bool(true)
bool(true)
bool(true)
int(16)
int(48)
bool(true)
0 -> 32 ok
1 -> 32 ok
24 -> 64 ok
100 -> 128 ok
round trips done
string(5) "eight"
key='' cipher='aes-256' mode='cbc' block=16 
bool(true)
bool(true)
bool(true)
bool(true)
string(1) "8"
