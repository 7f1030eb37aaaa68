--TEST--
Websocket receive: messages, fragments, control frames answered apart, protocol refusals with their close codes
--FILE--
<?php
function pair() { return stream_socket_pair(STREAM_PF_UNIX, STREAM_SOCK_STREAM, 0); }
function masked(string $first, string $payload): string {
    $key = "\x01\x02\x03\x04";
    $out = '';
    for ($i = 0; $i < strlen($payload); $i++) $out .= $payload[$i] ^ $key[$i % 4];
    return $first . chr(0x80 | strlen($payload)) . $key . $out;
}
// What the peer got back, as hex (nothing: "-").
function answer($peer) { stream_set_blocking($peer, false); $s = fread($peer, 100); return $s === '' ? '-' : bin2hex($s); }

$w = new Qon\Cli\Websocket\Websocket;
$cases = [
    'text' => "\x81\x05Hello",
    'masked' => masked("\x81", 'Hello'),
    'fragments' => "\x01\x03Hel\x80\x02lo",
    'ping between fragments' => "\x01\x03Hel\x89\x03abc\x80\x02lo",
    'lone ping' => "\x89\x03abc",
    'lone pong' => "\x8a\x00",
    'close 1000' => "\x88\x02\x03\xe8",
    'close empty' => "\x88\x00",
    'close mid-message' => "\x01\x03Hel\x88\x02\x03\xe8",
    'close bad code' => "\x88\x02\x03\xed",
    'reserved bit' => "\xc1\x01a",
    'opcode 3' => "\x83\x01a",
    'stray continuation' => "\x80\x01a",
    'text inside message' => "\x01\x01a\x81\x01b",
    'fragmented ping' => "\x09\x01a",
    'long ping' => "\x89\x7e\x00\x7e" . str_repeat('p', 126),
    '64-bit length' => "\x81\x7f\xff\xff\xff\xff\xff\xff\xff\xff",
    'over max_message' => "\x81\x7f\x00\x00\x00\x00\x01\x00\x00\x01",
];
foreach ($cases as $name => $bytes) {
    [$peer, $mine] = pair();
    fwrite($peer, $bytes);
    $got = $w->receive($mine);
    printf("%-24s %-14s %s\n", $name, var_export($got, true), answer($peer));
}

// Two frames in one write come back one per call.
[$peer, $mine] = pair();
fwrite($peer, "\x81\x01a\x81\x01b");
var_dump($w->receive($mine), $w->receive($mine));
// The peer closes mid-frame, and mid-message: no message.
fwrite($peer, "\x01\x03Hel\x80\x05lo");
fclose($peer);
var_dump($w->receive($mine), $w->receive($mine));

// max_message and max_fragments come from the parameters.
$w->setParams(['max_message' => 4, 'max_fragments' => 2]);
foreach (["\x81\x05Hello", "\x01\x02He\x00\x02ll\x80\x01o", "\x81\x04Hell"] as $bytes) {
    [$peer, $mine] = pair();
    fwrite($peer, $bytes);
    echo var_export($w->receive($mine), true), ' ', answer($peer), "\n";
}

// A server refuses unmasked frames; a client masks its pong.
[$peer, $mine] = pair();
fwrite($peer, "\x81\x01a");
var_dump((new class('tcp://127.0.0.1:0') extends Qon\Cli\Websocket\Server {})->receive($mine));
echo answer($peer), "\n";
[$peer, $mine] = pair();
fwrite($peer, "\x89\x01z");
var_dump((new Qon\Cli\Websocket\Client)->receive($mine));
echo substr(answer($peer), 0, 4), "\n";
?>
--EXPECT--
text                     'Hello'        -
masked                   'Hello'        -
fragments                'Hello'        -
ping between fragments   'Hello'        8a03616263
lone ping                NULL           8a03616263
lone pong                NULL           -
close 1000               false          880203e8
close empty              false          8800
close mid-message        false          880203e8
close bad code           false          880203ea
reserved bit             false          880203ea
opcode 3                 false          880203ea
stray continuation       false          880203ea
text inside message      false          880203ea
fragmented ping          false          880203ea
long ping                false          880203ea
64-bit length            false          880203ea
over max_message         false          880203f1
string(1) "a"
string(1) "b"
bool(false)
bool(false)
false 880203f1
false 880203f1
'Hell' -
bool(false)
880203ea
NULL
8a81
