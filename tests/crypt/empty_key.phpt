--TEST--
Qon\Crypt refuses to encrypt or decrypt without a key, so a payload forged under the empty key is never unserialized
--FILE--
<?php
new Qon\Di;
class Gadget { function __wakeup() { echo "UNSERIALIZED A GADGET\n"; } }
// What anyone can build when the key is empty: a payload whose MAC checks
// out and whose plaintext is an object's serialization.
$plain = serialize(new Gadget);
$pad = 16 - strlen($plain) % 16;
$iv = random_bytes(16);
$value = base64_encode(openssl_encrypt($plain . str_repeat(chr($pad), $pad), "aes-256-cbc", "", OPENSSL_RAW_DATA, $iv));
$iv = base64_encode($iv);
$forged = base64_encode(json_encode(["iv" => $iv, "value" => $value, "mac" => hash_hmac("sha256", $iv . $value, "")]));

$unkeyed = [
    "no key" => new Qon\Crypt,
    "empty key" => new Qon\Crypt(""),
    "null set" => (new Qon\Crypt("k"))->setKey(null),
    "empty set" => (new Qon\Crypt("k"))->setKey(""),
];
foreach ($unkeyed as $label => $c) {
    foreach (["encrypt" => "text", "decrypt" => $forged] as $method => $arg) {
        try { $c->$method($arg); echo "$label $method: no error\n"; }
        catch (Qon\Exception $e) { echo "$label $method: ", $e->getMessage(), "\n"; }
    }
}
try { (new Qon\Crypt("real key"))->decrypt($forged); } catch (Qon\Exception $e) { echo "keyed decrypt: ", $e->getMessage(), "\n"; }
// Any non-empty key works, "0" included.
$zero = new Qon\Crypt("0");
var_dump($zero->decrypt($zero->encrypt("zero")));
?>
--EXPECT--
no key encrypt: The encryption key must not be empty
no key decrypt: The encryption key must not be empty
empty key encrypt: The encryption key must not be empty
empty key decrypt: The encryption key must not be empty
null set encrypt: The encryption key must not be empty
null set decrypt: The encryption key must not be empty
empty set encrypt: The encryption key must not be empty
empty set decrypt: The encryption key must not be empty
keyed decrypt: MAC for payload is invalid.
string(4) "zero"
