--TEST--
Websocket frames: the three length forms, masking, opcodes, fragmentation of sendData
--FILE--
<?php
class Frames extends Qon\Cli\Websocket\Websocket {
    function frame(...$args) { return $this->encode(...$args); }
}
$w = new Frames;
foreach ([0, 5, 125, 126, 65535, 65536] as $n) {
    $f = $w->frame(str_repeat('a', $n), 'text', false);
    echo $n, ': ', bin2hex(substr($f, 0, strlen($f) - $n)), "\n";
}
echo 'Hello: ', bin2hex($w->frame('Hello', 'text', false)), "\n";
echo 'binary, no fin: ', bin2hex($w->frame('x', 'binary', false, false)), "\n";
echo 'pong: ', bin2hex($w->frame('', 'pong', false)), "\n";
// Masked by default: header, four key bytes, payload XORed with the key.
$f = $w->frame(str_repeat('b', 200));
$key = substr($f, 4, 4);
$plain = '';
for ($i = 0; $i < 200; $i++) $plain .= $f[8 + $i] ^ $key[$i % 4];
echo 'masked 200: ', bin2hex(substr($f, 0, 4)), ' ', strlen($f), ' ', $plain === str_repeat('b', 200) ? 'unmasks' : 'wrong', "\n";
echo 'masked empty: ', bin2hex(substr($w->frame(''), 0, 2)), ' ', strlen($w->frame('')), "\n";
echo 'keys differ: ', $w->frame('') !== $w->frame('') || $w->frame('') !== $w->frame('') ? 'yes' : 'no', "\n";
$f = $w->frame('', 'nope', false);
echo 'unknown opcode: ', bin2hex($f), "\n";

// sendData: 5000 bytes go out as 4096 without FIN, then a continuation.
[$a, $b] = stream_socket_pair(STREAM_PF_UNIX, STREAM_SOCK_STREAM, 0);
var_dump($w->sendData($a, str_repeat('c', 5000)));
$wire = fread($b, 10000);
echo bin2hex(substr($wire, 0, 4)), ' ', bin2hex(substr($wire, 4100, 4)), ' ', strlen($wire), "\n";
var_dump($w->sendData($a, str_repeat('c', 4096)));
echo bin2hex(substr(fread($b, 10000), 0, 4)), "\n";
// An empty message is one empty frame.
var_dump($w->sendData($a, ''), bin2hex(fread($b, 10)));
fclose($b);
fclose($a);
var_dump($w->sendData($a, 'x'));
?>
--EXPECTF--
0: 8100
5: 8105
125: 817d
126: 817e007e
65535: 817effff
65536: 817f0000000000010000
Hello: 810548656c6c6f
binary, no fin: 020178
pong: 8a00
masked 200: 81fe00c8 208 unmasks
masked empty: 8180 6
keys differ: yes

Notice: Undefined index: nope in %s on line %d
unknown opcode: 8000
bool(true)
017e1000 807e0388 5008
bool(true)
817e1000
bool(true)
string(4) "8100"
bool(false)
