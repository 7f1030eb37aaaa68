--TEST--
Qon\Crypt: payloads agree with an independent AES-256-CBC / HMAC-SHA256 implementation (Python cryptography)
--SKIPIF--
<?php
exec('python3 -c "import cryptography" 2>/dev/null', $out, $rc);
if ($rc !== 0) die("skip python3 with the cryptography package is not available");
?>
--FILE--
<?php
// The independent side: reads JSON requests on stdin, one per line, and
// answers each on one line after a "=" (or with "refused" and the reason).
// "open" checks and decrypts a payload, "seal" makes one with its own
// random IV.
$py = <<<'PY'
import sys, json, base64, hmac, hashlib, os
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes
from cryptography.hazmat.primitives import padding

def aes_key(k):  # a shorter passphrase is filled up with NUL bytes
    return (k + b"\0" * 32)[:32]

def serialized(t):
    return b's:%d:"' % len(t) + t + b'";'

def open_payload(key, payload):
    d = json.loads(base64.b64decode(payload))
    assert list(d) == ["iv", "value", "mac"], list(d)
    mac = hmac.new(key, (d["iv"] + d["value"]).encode(), hashlib.sha256).hexdigest()
    assert hmac.compare_digest(mac, d["mac"]), "mac"
    dec = Cipher(algorithms.AES(aes_key(key)), modes.CBC(base64.b64decode(d["iv"]))).decryptor()
    p1 = dec.update(base64.b64decode(d["value"])) + dec.finalize()
    un = padding.PKCS7(128).unpadder()
    p1 = un.update(p1) + un.finalize()
    n = p1[-1]
    assert 1 <= n <= 16 and p1[-n:] == bytes([n]) * n and len(p1) % 16 == 0, "own padding"
    p0 = p1[:-n]
    head, _, rest = p0.partition(b':"')
    length = int(head[2:])
    assert head[:2] == b"s:" and rest[length:] == b'";', "serialization"
    return rest[:length]

def seal(key, text):
    p0 = serialized(text)
    n = 16 - len(p0) % 16
    pad = padding.PKCS7(128).padder()
    p1 = pad.update(p0 + bytes([n]) * n) + pad.finalize()
    iv = os.urandom(16)
    enc = Cipher(algorithms.AES(aes_key(key)), modes.CBC(iv)).encryptor()
    value = base64.b64encode(enc.update(p1) + enc.finalize()).decode()
    ivt = base64.b64encode(iv).decode()
    mac = hmac.new(key, (ivt + value).encode(), hashlib.sha256).hexdigest()
    j = json.dumps({"iv": ivt, "value": value, "mac": mac}, separators=(",", ":")).replace("/", "\\/")
    return base64.b64encode(j.encode()).decode()

for line in sys.stdin:
    r = json.loads(line)
    key = bytes.fromhex(r["key"])
    try:
        if r["op"] == "open":
            print("=" + open_payload(key, r["payload"]).hex())
        else:
            print("=" + seal(key, bytes.fromhex(r["text"])))
    except Exception as e:
        print("refused " + repr(e))
    sys.stdout.flush()
PY;
$script = tempnam(sys_get_temp_dir(), 'qon-crypt') . '.py';
file_put_contents($script, $py);

$keys = [random_bytes(32), "short key", "0"];
$texts = ["", "hello", "9 bytes!!", str_repeat("\xe2\x82\xac", 40), "\0\x10\x10~\xff", str_repeat("b", 1000)];
$requests = [];
foreach ($keys as $k) {
    $c = new Qon\Crypt($k);
    foreach ($texts as $t) {
        $requests[] = ['op' => 'open', 'key' => bin2hex($k), 'payload' => $c->encrypt($t), 'expect' => $t];
        $requests[] = ['op' => 'seal', 'key' => bin2hex($k), 'text' => bin2hex($t), 'expect' => $t];
    }
}
// A payload whose MAC covers only the value is refused by the other side too.
$c = new Qon\Crypt("k");
$d = json_decode(base64_decode($c->encrypt("x")), true);
$d['mac'] = hash_hmac('sha256', $d['value'], 'k');
$requests[] = ['op' => 'open', 'key' => bin2hex('k'), 'payload' => base64_encode(json_encode($d)), 'expect' => null];

$wire = function (array $r) { unset($r['expect']); return json_encode($r); };
$in = implode("\n", array_map($wire, $requests)) . "\n";
$proc = proc_open(['python3', $script], [0 => ['pipe', 'r'], 1 => ['pipe', 'w']], $pipes);
fwrite($pipes[0], $in);
fclose($pipes[0]);
$answers = explode("\n", trim(stream_get_contents($pipes[1])));
fclose($pipes[1]);
proc_close($proc);
unlink($script);

$ok = 0;
foreach ($requests as $i => $r) {
    $a = $answers[$i] ?? '(no answer)';
    if ($a !== '' && $a[0] === '=') $a = substr($a, 1);
    if ($r['expect'] === null) { echo "value-only MAC: ", strncmp($a, 'refused', 7) === 0 ? "refused" : "ACCEPTED", "\n"; continue; }
    if ($r['op'] === 'open') {
        $good = $a === bin2hex($r['expect']);
    } else {
        try { $good = (new Qon\Crypt(hex2bin($r['key'])))->decrypt($a) === $r['expect']; }
        catch (Qon\Exception $e) { $good = false; $a .= " " . $e->getMessage(); }
    }
    if ($good) $ok++; else echo "mismatch: ", $r['op'], " key ", $r['key'], " text ", bin2hex($r['expect']), ": $a\n";
}
echo "$ok of ", count($requests) - 1, " agree\n";
--EXPECT--
value-only MAC: refused
36 of 36 agree
