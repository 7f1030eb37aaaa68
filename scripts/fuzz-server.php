<?php
// The server mode of scripts/fuzz (scripts/fuzz --server): one
// Qon\Cli\Websocket\Server, run by the sanitizer build in a child process
// on a free loopback port, against hostile clients that this driver plays,
// several at once: handshakes trickled byte by byte, cut off, oversized or
// garbage; frames that break the protocol, announce huge lengths, stop in
// the middle or arrive byte by byte; closes from either side. Between them a
// correct client must still get its echo (the server answers everyone in
// time). At the end the server is stopped by a message; a crash, a
// sanitizer report, a hang or a server that stops answering is a finding,
// printed with the seed and the last clients started. A run whose leak
// check was lost (LeakSanitizer's tracer failing at exit) runs again, and
// counts as a finding when its check is lost every time.
//
// For a given seed the clients are the same: client i depends on the seed
// and i only; the case limit decides how many run (the time limit only
// guards a slow machine).

const CONCURRENT = 6;      // hostile clients at once
const TIMEOUT = 1;         // the server's "timeout" parameter, seconds
const ANSWER_WITHIN = 10;  // seconds a correct client may wait for its echo (each hostile client holds the loop for TIMEOUT at most)
const CHECK_EVERY = 25;    // hostile clients between two checks with a correct client
const LEAK_CHECK_TRIES = 3;

$opt = getopt('', ['seed:', 'time:', 'cases:', 'php:', 'so:', 'out:']);
$seed = (int)($opt['seed'] ?? 1);
$limit = (float)($opt['time'] ?? 300);
$cases = (int)($opt['cases'] ?? 0) ?: 300;
$out = $opt['out'];
@mkdir($out, 0777, true);

for ($try = 1; ; $try++) {
    $result = session($opt, $seed, $cases, $limit, $out);
    if (($result['finding']['kind'] ?? '') !== 'leak checker fault') break;
    if ($try >= LEAK_CHECK_TRIES) {
        $result['finding']['kind'] = 'leak check lost';
        break;
    }
    echo "fuzz server: the leak check of the server was lost; running the session again\n";
}
printf("fuzz server: seed %d, %d hostile clients, %d checks with a correct client, %d findings, %.0fs\n",
    $seed, $result['clients'], $result['checks'], $result['finding'] ? 1 : 0, $result['took']);
if ($f = $result['finding']) {
    $file = "$out/server-finding.json";
    file_put_contents($file, json_encode(['seed' => $seed, 'last clients' => $result['recent']], JSON_PRETTY_PRINT));
    echo "\nFINDING: {$f['kind']} (server mode, seed $seed; the last clients started: ", implode(', ', array_column($result['recent'], 'name')), ")\n";
    echo "their bytes: $file\nreport:\n", implode("\n", array_slice(array_filter(explode("\n", $f['report']),
        fn($l) => trim($l) !== '' && !str_contains($l, 'libsanitizer')), 0, 16)), "\n";
}
exit($result['finding'] ? 1 : 0);

// ------------------------------------------------------------ the session

function session(array $opt, int $seed, int $cases, float $limit, string $out): array {
    $started = microtime(true);
    $dir = sys_get_temp_dir() . '/qon-fuzz-server-' . getmypid();
    exec('rm -rf ' . escapeshellarg($dir));
    mkdir($dir, 0777, true);
    file_put_contents("$dir/server.php", server_source());
    $env = getenv();
    unset($env['LD_PRELOAD']);
    $env['ASAN_OPTIONS'] = "log_path=$dir/report";
    $env['UBSAN_OPTIONS'] = "log_path=$dir/report";
    $cmd = [$opt['php'], '-n', '-d', 'extension=' . $opt['so'], '-d', 'display_errors=stderr', '-d', 'memory_limit=256M',
            "$dir/server.php"];
    $proc = proc_open($cmd, [['file', '/dev/null', 'r'], ['pipe', 'w'], ['file', "$dir/stderr", 'w']], $pipes, $dir, $env);
    stream_set_timeout($pipes[1], 60);
    $line = (string)fgets($pipes[1]);
    $port = preg_match('/^port (\d+)/', $line, $m) ? (int)$m[1] : 0;
    $result = ['clients' => 0, 'checks' => 0, 'finding' => null, 'recent' => [], 'took' => 0];
    if (!$port) {
        $result['finding'] = ['kind' => 'server did not start', 'report' => $line . @file_get_contents("$dir/stderr")];
    } else {
        $stopped = drive($port, $seed, $cases, $started, $limit, $result);
        // Stop the server and wait for its end (bounded).
        if (!$result['finding'] && !$stopped) {
            if (!check($port, 'shutdown')) $result['finding'] = ['kind' => 'server did not take the last message', 'report' => ''];
        }
        for ($i = 0; $i < 1200 && proc_get_status($proc)['running']; $i++) usleep(50000);
    }
    $status = proc_get_status($proc);
    if ($status['running']) {
        proc_terminate($proc, SIGKILL);
        $result['finding'] ??= ['kind' => 'hang', 'report' => 'the server did not end after its last message'];
    }
    proc_close($proc);
    $report = '';
    foreach (glob("$dir/report*") as $f) $report .= file_get_contents($f);
    if ($report !== '') {
        $kind = 'sanitizer';
        if (preg_match('/ERROR: AddressSanitizer: ([\w-]+)/', $report, $m)) $kind = $m[1];
        elseif (str_contains($report, 'ERROR: LeakSanitizer')) $kind = 'leak';
        elseif (preg_match('/runtime error: ([^\n]{0,60})/', $report, $m)) $kind = 'undefined behaviour: ' . $m[1];
        elseif (str_contains($report, 'LeakSanitizer has encountered a fatal error')) $kind = 'leak checker fault';
        // The first finding is the one that stopped the server.
        if (!$result['finding'] || in_array($result['finding']['kind'], ['hang', 'server stopped answering', 'server did not take the last message'], true)) {
            $result['finding'] = ['kind' => $kind, 'report' => $report];
        }
    } elseif (!$result['finding'] && $status['signaled'] && $status['termsig'] !== SIGKILL) {
        $result['finding'] = ['kind' => 'signal ' . $status['termsig'], 'report' => (string)@file_get_contents("$dir/stderr")];
    }
    exec('rm -rf ' . escapeshellarg($dir));
    $result['recent'] = $result['finding'] ? array_map('describe', $result['recent']) : [];
    $result['took'] = microtime(true) - $started;
    return $result;
}

// The server under test: echoes every message as binary, closes on
// "close me" (code 4000), ends its loop on "shutdown"; frames and
// handshakes are bounded by small parameters, so hostile sizes meet them.
function server_source(): string {
    return '<?php
$server = new Qon\Cli\Websocket\Server("ws://127.0.0.1:0");
echo "port ", parse_url("tcp://" . stream_socket_get_name($server->getServer(), false), PHP_URL_PORT), "\n";
$server->setParams(["timeout" => ' . TIMEOUT . ', "max_message" => 1 << 16, "max_fragments" => 64, "sleep" => 1000]);
$stop = false;
$server->onMessage(function ($client, $message, $server) use (&$stop) {
    if ($message === "shutdown") { $stop = true; return; }
    if ($message === "close me") { $server->sendData($client["socket"], pack("n", 4000) . "bye", "close"); return; }
    $server->sendData($client["socket"], $message, "binary");
});
$server->onTick(function () use (&$stop) { return !$stop; });
$server->run();
';
}

// Plays the hostile clients, CONCURRENT at a time, with a check by a correct
// client every CHECK_EVERY of them. True when the server was already
// stopped (a finding was made).
function drive(int $port, int $seed, int $cases, float $started, float $limit, array &$result): bool {
    $active = [];
    $next = 0;
    while ($next < $cases || $active) {
        while ($next < $cases && count($active) < CONCURRENT && microtime(true) - $started < $limit) {
            $client = make_client($seed, $next++);
            // The last clients started, for the report of a finding.
            $result['recent'][] = $client;
            if (count($result['recent']) > 2 * CONCURRENT) array_shift($result['recent']);
            $client['socket'] = @stream_socket_client("tcp://127.0.0.1:$port", $errno, $errstr, 10);
            if (!$client['socket']) {
                $result['finding'] = ['kind' => 'server stopped answering', 'report' => "connect: $errstr"];
                return true;
            }
            stream_set_blocking($client['socket'], false);
            $client['at'] = microtime(true);
            $active[] = $client;
            $result['clients']++;
            if ($result['clients'] % CHECK_EVERY === 0) {
                $result['checks']++;
                if (!check($port, 'alive ' . $result['clients'])) {
                    $result['finding'] = ['kind' => 'server stopped answering', 'report' => 'no echo within ' . ANSWER_WITHIN . 's'];
                    return true;
                }
            }
        }
        if ($next >= $cases || microtime(true) - $started >= $limit) {
            if (!$active) break;
            $next = $cases;
        }
        foreach ($active as $k => &$c) {
            if (!step($c)) {
                @fclose($c['socket']);
                unset($active[$k]);
            }
        }
        unset($c);
        usleep(2000);
    }
    return false;
}

function describe(array $c): array {
    return ['name' => $c['name'], 'steps' => array_map(fn($s) => [$s[0], bin2hex($s[1])], $c['steps'])];
}

// One turn of a client: writes the steps that are due, drains what the
// server sent. False once the client is done (its steps sent and its
// linger over, or the server ended the connection).
function step(array &$c): bool {
    $now = microtime(true);
    while ($c['steps'] && $now - $c['at'] >= $c['steps'][0][0]) {
        [$delay, $bytes] = array_shift($c['steps']);
        $c['at'] = $now;
        if ($bytes === '') continue;
        $put = @fwrite($c['socket'], $bytes);
        if ($put === false) return false;
        // What the socket did not take yet goes first next turn.
        if ($put < strlen($bytes)) {
            array_unshift($c['steps'], [0, substr($bytes, $put)]);
            break;
        }
    }
    $got = @fread($c['socket'], 65536);
    if ($got === false || ($got === '' && feof($c['socket']))) return false;
    return $c['steps'] || $now - $c['at'] < $c['linger'];
}

// A correct client: handshake, one message, its echo (bounded).
function check(int $port, string $message): bool {
    $s = @stream_socket_client("tcp://127.0.0.1:$port", $errno, $errstr, ANSWER_WITHIN);
    if (!$s) return false;
    stream_set_timeout($s, ANSWER_WITHIN);
    fwrite($s, handshake('/check'));
    $reply = '';
    while (!str_contains($reply, "\r\n\r\n") && ($c = fread($s, 1)) !== '' && $c !== false) $reply .= $c;
    if (!str_starts_with($reply, 'HTTP/1.1 101')) return false;
    fwrite($s, frame(0x81, $message));
    if ($message === 'shutdown') return true;
    $want = "\x82" . chr(strlen($message)) . $message;
    $got = '';
    while (strlen($got) < strlen($want) && ($c = fread($s, 100)) !== '' && $c !== false) $got .= $c;
    fclose($s);
    return $got === $want;
}

// ------------------------------------------------------------ the clients

function handshake(string $path, string $extra = ''): string {
    return "GET $path HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        . "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n$extra\r\n";
}

// One frame: masked unless told, with the length field it announces (which
// may differ from the payload it carries).
function frame(int $first, string $payload, bool $masked = true, ?int $announce = null): string {
    $n = $announce ?? strlen($payload);
    $m = $masked ? 0x80 : 0;
    if ($n > 65535) $head = chr($first) . chr($m | 127) . pack('J', $n);
    elseif ($n > 125) $head = chr($first) . chr($m | 126) . pack('n', $n);
    else $head = chr($first) . chr($m | $n);
    if (!$masked) return $head . $payload;
    $key = pack('N', mt_rand());
    $out = '';
    for ($i = 0; $i < strlen($payload); $i++) $out .= $payload[$i] ^ $key[$i & 3];
    return $head . $key . $out;
}

function random_bytes_seeded(int $n): string {
    $s = '';
    for ($i = 0; $i < $n; $i++) $s .= chr(mt_rand(0, 255));
    return $s;
}

// A hostile frame, or a run of them.
function hostile_frames(): string {
    switch (mt_rand(0, 15)) {
        case 0: return frame(0x81, random_bytes_seeded(mt_rand(0, 300)));
        case 1: return frame(0x80 | mt_rand(3, 7), 'x');                                    // reserved opcode
        case 2: return frame(0x80 | (mt_rand(1, 7) << 4) | 1, 'x');                        // reserved bits
        case 3: return frame(0x81, 'x', false);                                             // unmasked
        case 4: return frame(0x82, 'x', true, mt_rand(0, 1) ? PHP_INT_MAX : (1 << 20));     // huge length
        case 5: return frame(0x89, str_repeat('p', mt_rand(126, 300)));                     // long ping
        case 6: return frame(0x09, 'p');                                                    // fragmented ping
        case 7: return frame(0x80, 'stray');                                                // continuation alone
        case 8: return frame(0x01, 'a') . frame(0x81, 'b');                                 // new message inside one
        case 9: $s = ''; for ($i = mt_rand(2, 100); $i > 0; $i--) $s .= frame(0x00, 'f'); return frame(0x01, 's') . $s . frame(0x80, 'e');
        case 10: return frame(0x88, pack('n', [999, 1004, 1005, 1006, 1015, 2999, 5000, 65535][mt_rand(0, 7)]) . 'r');  // bad close code
        case 11: return frame(0x88, 'x');                                                   // one-byte close
        case 12: return frame(0x88, pack('n', 1000) . random_bytes_seeded(mt_rand(0, 120)));
        case 13: return substr(frame(0x81, str_repeat('z', mt_rand(10, 5000))), 0, mt_rand(1, 200));  // cut off
        case 14: return frame(0x81, 'close me');
        default: return random_bytes_seeded(mt_rand(1, 64));
    }
}

// Client i of a seed: a name and its steps (delay in seconds, bytes).
function make_client(int $seed, int $i): array {
    mt_srand(crc32("server:$seed:$i") & 0x7fffffff);
    $hs = handshake('/h' . $i);
    $steps = [];
    $linger = mt_rand(0, 3) ? 0.2 : TIMEOUT + 0.5;
    switch ($kind = mt_rand(0, 10)) {
        case 0:  // the handshake one byte at a time, each well within the time-out, all far beyond it
            $name = 'trickled handshake';
            $gap = mt_rand(50, 400) / 1000;
            foreach (str_split($hs) as $b) $steps[] = [$gap, $b];
            break;
        case 10:  // one byte per read as fast as it goes, far beyond any handshake
            $name = 'byte by byte handshake';
            foreach (str_split($hs . 'X: ' . str_repeat('b', 12000)) as $b) $steps[] = [0.001, $b];
            break;
        case 1:
            $name = 'cut handshake';
            $steps[] = [0, substr($hs, 0, mt_rand(1, strlen($hs) - 1))];
            break;
        case 2:
            $name = 'oversized handshake';
            $steps[] = [0, "GET / HTTP/1.1\r\nX: " . str_repeat('a', mt_rand(60000, 300000)) . "\r\n\r\n"];
            break;
        case 3:
            $name = 'garbage handshake';
            $steps[] = [0, random_bytes_seeded(mt_rand(1, 2000))];
            break;
        case 4:
            $name = 'handshake and frames in one write';
            $steps[] = [0, $hs . hostile_frames()];
            break;
        case 5:
            $name = 'silent';
            break;
        case 6:  // frames one byte at a time after a handshake
            $name = 'trickled frames';
            $steps[] = [0, $hs];
            $gap = mt_rand(20, 300) / 1000;
            foreach (str_split(substr(frame(0x81, str_repeat('t', mt_rand(1, 200))), 0, 40)) as $b) $steps[] = [$gap, $b];
            break;
        default:
            $name = 'hostile frames';
            $steps[] = [0, $hs];
            for ($k = mt_rand(1, 6); $k > 0; $k--) $steps[] = [mt_rand(0, 50) / 1000, hostile_frames()];
            if (mt_rand(0, 1)) $steps[] = [0.01, frame(0x88, pack('n', 1000))];
    }
    return ['name' => "$name #$i", 'steps' => $steps, 'linger' => $linger];
}
