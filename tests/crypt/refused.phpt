--TEST--
Qon\Crypt: tampered, truncated and malformed payloads are refused with the framework's messages
--FILE--
<?php
$c = new Qon\Crypt("secret");
$p = $c->encrypt("payload text");
$d = json_decode(base64_decode($p), true);
$pack = function (array $a) { return base64_encode(json_encode($a)); };
$flip = function (string $s, int $i) { $s[$i] = $s[$i] === 'A' ? 'B' : 'A'; return $s; };
$try = function (string $label, $payload) use ($c) {
    try {
        $r = $c->decrypt($payload);
        echo "$label: returned ", var_export($r, true), "\n";
    } catch (Throwable $e) {
        echo "$label: ", get_class($e), " ", $e->getMessage(), "\n";
    }
};

$cases = [
    'altered value'      => $pack(['iv' => $d['iv'], 'value' => $flip($d['value'], 3), 'mac' => $d['mac']]),
    'altered iv'         => $pack(['iv' => $flip($d['iv'], 0), 'value' => $d['value'], 'mac' => $d['mac']]),
    'swapped iv'         => $pack(['iv' => $d['value'], 'value' => $d['iv'], 'mac' => $d['mac']]),
    'altered mac'        => $pack(['iv' => $d['iv'], 'value' => $d['value'], 'mac' => strtoupper($d['mac'])]),
    'mac true'           => $pack(['iv' => $d['iv'], 'value' => $d['value'], 'mac' => true]),
    'mac number'         => $pack(['iv' => $d['iv'], 'value' => $d['value'], 'mac' => 0]),
    'mac null'           => $pack(['iv' => $d['iv'], 'value' => $d['value'], 'mac' => null]),
    'no mac'             => $pack(['iv' => $d['iv'], 'value' => $d['value']]),
    'no iv'              => $pack(['value' => $d['value'], 'mac' => $d['mac']]),
    'truncated payload'  => substr($p, 0, intdiv(strlen($p), 2)),
    'last group cut'     => substr($p, 0, -4),
    'not json'           => base64_encode('{"iv":'),
    'plain text'         => 'hello world',
    'empty'              => '',
    'json null'          => base64_encode('null'),
    'json zero'          => base64_encode('0'),
    'json "0"'           => base64_encode('"0"'),
    'json empty list'    => base64_encode('[]'),
    'json empty object'  => base64_encode('{}'),
    'other key'          => (new Qon\Crypt("Secret"))->encrypt("payload text"),
    // The engine's argument checks for values of the wrong type.
    'json true'          => base64_encode('true'),
    'json string'        => base64_encode('"abc"'),
    'array value'        => $pack(['iv' => $d['iv'], 'value' => [1], 'mac' => $d['mac']]),
    'array iv'           => $pack(['iv' => [1], 'value' => $d['value'], 'mac' => $d['mac']]),
];
foreach ($cases as $label => $payload) $try($label, $payload);

// Decoding skips bytes outside the alphabet: white space does no harm.
var_dump($c->decrypt(chunk_split($p, 10, "\r\n ")));

// A payload made under another mode passes the MAC but does not decrypt.
class FixedIv extends Qon\Crypt { protected function generateInputVector() { return str_repeat("\x07", 16); } }
$cbc = (new FixedIv("secret"))->encrypt("mode change");
var_dump((new Qon\Crypt("secret"))->setMode("ctr")->decrypt($cbc));

// Settings that cannot work fail loudly instead of writing bad payloads.
foreach ([0, -4, 'x'] as $block) {
    try { (new Qon\Crypt("k"))->setBlock($block)->encrypt("t"); echo "no error\n"; }
    catch (Throwable $e) { echo "block ", var_export($block, true), ": ", get_class($e), " ", $e->getMessage(), "\n"; }
}
try { (new Qon\Crypt("k"))->setCipher("nonsense")->encrypt("t"); echo "no error\n"; }
catch (Throwable $e) { echo get_class($e), " ", $e->getMessage(), "\n"; }
--EXPECTF--
altered value: Qon\Exception MAC for payload is invalid.
altered iv: Qon\Exception MAC for payload is invalid.
swapped iv: Qon\Exception MAC for payload is invalid.
altered mac: Qon\Exception MAC for payload is invalid.
mac true: Qon\Exception MAC for payload is invalid.
mac number: Qon\Exception MAC for payload is invalid.
mac null: Qon\Exception MAC for payload is invalid.
no mac: Qon\Exception Invalid data passed to encrypter.
no iv: Qon\Exception Invalid data passed to encrypter.
truncated payload: Qon\Exception Invalid data passed to encrypter.
last group cut: Qon\Exception Invalid data passed to encrypter.
not json: Qon\Exception Invalid data passed to encrypter.
plain text: Qon\Exception Invalid data passed to encrypter.
empty: Qon\Exception Invalid data passed to encrypter.
json null: Qon\Exception Invalid data passed to encrypter.
json zero: Qon\Exception Invalid data passed to encrypter.
json "0": Qon\Exception Invalid data passed to encrypter.
json empty list: Qon\Exception Invalid data passed to encrypter.
json empty object: Qon\Exception Invalid data passed to encrypter.
other key: Qon\Exception MAC for payload is invalid.
json true: TypeError Qon\Crypt::invalidPayload(): Argument #1 ($data) must be of type array, bool given
json string: TypeError Qon\Crypt::invalidPayload(): Argument #1 ($data) must be of type array, string given
array value: TypeError Qon\Crypt::hash(): Argument #1 ($value) must be of type string, array given
array iv: TypeError Qon\Crypt::hash(): Argument #1 ($value) must be of type string, array given
string(12) "payload text"

Notice: unserialize(): Error at offset %d of %d bytes in %s on line %d
bool(false)
block 0: DivisionByZeroError Modulo by zero
block -4: ValueError str_repeat(): Argument #2 ($times) must be greater than or equal to 0
block 'x': TypeError Unsupported operand types: int %s string
%AValueError openssl_random_pseudo_bytes(): Argument #1 ($length) must be greater than 0
