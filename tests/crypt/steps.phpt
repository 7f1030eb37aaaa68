--TEST--
Qon\Crypt: the protected steps, and subclass overrides reached by name
--FILE--
<?php
class Open extends Qon\Crypt {
    public function __call($m, $a) { return $this->$m(...$a); }
}
$o = new Open("k");

// Own padding and its removal.
foreach (["", "abc", str_repeat("x", 15), str_repeat("x", 16)] as $v) {
    $padded = $o->addPadding($v);
    echo strlen($v), " -> ", strlen($padded), " pad ", ord($padded[-1]), " back ", var_export($o->stripPadding($padded) === $v, true), "\n";
}
$o->setBlock(300);
echo "block 300: ", strlen($o->addPadding("ab")), " bytes of ", ord($o->addPadding("ab")[-1]), "\n";
$o->setBlock(16);

$strip = [
    'empty'            => "",
    'whole padding'    => "\x03\x03\x03",
    'valid tail'       => "abc\x02\x02",
    'invalid tail'     => "abc\x01\x02",
    'count too big'    => "ab\x05",
    'zero last byte'   => "ab\x00",
];
foreach ($strip as $label => $v) { $r = $o->stripPadding($v); echo $label, ": ", is_string($r) ? bin2hex($r) : var_export($r, true), "\n"; }
foreach ([[0, ""], [2, "a\x02\x02"], [3, "a\x02\x02"], [2, "\x01\x02"], [-1, "abc"]] as [$pad, $v]) {
    echo "paddingIsValid($pad, ", bin2hex($v), ") ", var_export($o->paddingIsValid($pad, $v), true), "\n";
}
var_dump($o->invalidPayload(['iv' => null, 'value' => null, 'mac' => null]), $o->invalidPayload(['iv' => 1, 'value' => 1]));
var_dump($o->getIvSize(), strlen($o->generateInputVector()), $o->hash("abc") === hash_hmac("sha256", "abc", "k"));
var_dump($o->setKey(null)->hash("abc") === hash_hmac("sha256", "abc", ""));

// encrypt and decrypt go through the overridable steps by name: a fixed IV
// makes the payload deterministic, and a changed MAC or padding is used on
// both sides.
class Custom extends Qon\Crypt {
    public $log = [];
    protected function generateInputVector() { $this->log[] = 'iv'; return str_repeat("\xff", 16); }
    protected function hash($value) { $this->log[] = 'hash'; return md5($value); }
    protected function addPadding($value) { $this->log[] = 'pad'; return parent::addPadding($value); }
    protected function stripPadding($value) { $this->log[] = 'strip'; return parent::stripPadding($value); }
    protected function doEncrypt($value, $iv) { $this->log[] = 'enc'; return parent::doEncrypt($value, $iv); }
    protected function doDecrypt($value, $iv) { $this->log[] = 'dec'; return parent::doDecrypt($value, $iv); }
    protected function getJsonPayload($text) { $this->log[] = 'json'; return parent::getJsonPayload($text); }
}
$c = new Custom("k");
$a = $c->encrypt("same");
var_dump($a === $c->encrypt("same"));
$json = base64_decode($a);
var_dump(substr($json, 0, 33), json_decode($json, true)['mac'] === md5(json_decode($json, true)['iv'] . json_decode($json, true)['value']));
var_dump($c->decrypt($a), implode(",", $c->log));
--EXPECT--
0 -> 16 pad 16 back true
3 -> 16 pad 13 back true
15 -> 16 pad 1 back true
16 -> 32 pad 16 back true
block 300: 300 bytes of 42
empty: false
whole padding: 
valid tail: 616263
invalid tail: 6162630102
count too big: 616205
zero last byte: 616200
paddingIsValid(0, ) true
paddingIsValid(2, 610202) true
paddingIsValid(3, 610202) false
paddingIsValid(2, 0102) false
paddingIsValid(-1, 616263) false
bool(false)
bool(true)
int(16)
int(16)
bool(true)
bool(true)
bool(true)
string(33) "{"iv":"\/\/\/\/\/\/\/\/\/\/\/\/\/"
bool(true)
string(4) "same"
string(51) "iv,pad,enc,hash,iv,pad,enc,hash,json,hash,dec,strip"
