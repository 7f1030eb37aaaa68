<?php
// Echo round trips per second through a WebSocket echo server built on
// Qon\Cli\Websocket\Server, with 1 and with 100 connected clients, beside a
// plain PHP echo server on stream_select doing the same RFC 6455 framing,
// and, as a reference, node's ws echo server.  The clients are npm's ws
// (bench/websocket.js, ws from tests/include/npm, installed by scripts/deps),
// up to 25 in one node process: each one sends a 32-byte text message,
// waits for its echo and sends the next.  Every server runs in a process of
// its own on a loopback port for a few seconds and is stopped afterwards.
//   php bench/websocket.php qon PORT     the framework's echo server alone
//   php bench/websocket.php plain PORT   the plain PHP echo server alone
// QON_BENCH_WS_SECONDS sets the length of one measurement (default 3).
require __DIR__ . "/harness.php";

function qon_echo_server(int $port): void
{
    $server = new Qon\Cli\Websocket\Server("ws://127.0.0.1:$port");
    // No pause between passes: the loop waits on the sockets without a limit.
    $server->setParams(["sleep" => 0]);
    $server->onMessage(function ($client, $message, $server) {
        $server->sendData($client["socket"], $message);
    });
    $server->onBoot(function () { echo "listening\n"; });
    $server->run();
}

// A WebSocket echo server in plain PHP: one stream_select loop, a read
// buffer per connection, the opening handshake, masked client frames of the
// three length forms, fragmented messages, ping, pong and close.
function plain_echo_server(int $port): void
{
    $listener = stream_socket_server("tcp://127.0.0.1:$port", $errno, $errstr);
    if (!$listener) exit("cannot listen: $errstr\n");
    $clients = [];
    $send = function ($socket, int $opcode, string $payload): void {
        $n = strlen($payload);
        if ($n < 126) $head = pack("CC", 0x80 | $opcode, $n);
        elseif ($n < 65536) $head = pack("CCn", 0x80 | $opcode, 126, $n);
        else $head = pack("CCJ", 0x80 | $opcode, 127, $n);
        fwrite($socket, $head . $payload);
    };
    $drop = function ($socket, ?int $code = null) use (&$clients, $send): void {
        if ($code !== null) $send($socket, 8, pack("n", $code));
        unset($clients[(int)$socket]);
        fclose($socket);
    };
    echo "listening\n";
    for (;;) {
        $read = [$listener];
        foreach ($clients as $client) $read[] = $client["socket"];
        $write = $except = null;
        if (stream_select($read, $write, $except, null) === false) break;
        foreach ($read as $socket) {
            if ($socket === $listener) {
                $accepted = @stream_socket_accept($listener, 0);
                if ($accepted) {
                    $clients[(int)$accepted] = ["socket" => $accepted, "buffer" => "", "open" => false,
                                                "message" => "", "opcode" => 0];
                }
                continue;
            }
            $id = (int)$socket;
            $data = fread($socket, 65536);
            if ($data === false || $data === "") {
                $drop($socket);
                continue;
            }
            $c = &$clients[$id];
            $c["buffer"] .= $data;
            if (!$c["open"]) {
                $end = strpos($c["buffer"], "\r\n\r\n");
                if ($end === false) {
                    if (strlen($c["buffer"]) > 8192) $drop($socket);
                    unset($c);
                    continue;
                }
                $head = substr($c["buffer"], 0, $end);
                $c["buffer"] = (string)substr($c["buffer"], $end + 4);
                if (!preg_match('/^Sec-WebSocket-Key:\s*(\S+)/mi', $head, $m)) {
                    fwrite($socket, "HTTP/1.1 400 Bad Request\r\n\r\n");
                    $drop($socket);
                    unset($c);
                    continue;
                }
                $accept = base64_encode(sha1($m[1] . "258EAFA5-E914-47DA-95CA-C5AB0DC85B11", true));
                fwrite($socket, "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\n"
                    . "Connection: Upgrade\r\nSec-WebSocket-Accept: $accept\r\n\r\n");
                $c["open"] = true;
            }
            // Every whole frame in the buffer.
            for (;;) {
                $buffer = $c["buffer"];
                $have = strlen($buffer);
                if ($have < 2) break;
                $b0 = ord($buffer[0]);
                $b1 = ord($buffer[1]);
                $opcode = $b0 & 0x0F;
                $length = $b1 & 0x7F;
                $at = 2;
                if (($b0 & 0x70) || !($b1 & 0x80)) { $drop($socket, 1002); break; }
                if ($length === 126) {
                    if ($have < 4) break;
                    $length = unpack("n", $buffer, 2)[1];
                    $at = 4;
                } elseif ($length === 127) {
                    if ($have < 10) break;
                    $length = unpack("J", $buffer, 2)[1];
                    $at = 10;
                }
                if ($length < 0 || $length + strlen($c["message"]) > 16 << 20) { $drop($socket, 1009); break; }
                if ($have < $at + 4 + $length) break;
                $mask = substr($buffer, $at, 4);
                $payload = substr($buffer, $at + 4, $length);
                if ($length > 0) $payload ^= str_repeat($mask, intdiv($length + 3, 4));
                $c["buffer"] = (string)substr($buffer, $at + 4 + $length);
                if ($opcode >= 8) {
                    if (!($b0 & 0x80) || $length > 125 || $opcode > 10) { $drop($socket, 1002); break; }
                    if ($opcode === 8) { $drop($socket, $length >= 2 ? unpack("n", $payload)[1] : 1000); break; }
                    if ($opcode === 9) $send($socket, 10, $payload);
                    continue;
                }
                if ($opcode > 2 || ($opcode === 0) !== ($c["opcode"] !== 0)) { $drop($socket, 1002); break; }
                if ($opcode !== 0) $c["opcode"] = $opcode;
                $c["message"] .= $payload;
                if ($b0 & 0x80) {
                    $send($socket, $c["opcode"], $c["message"]);
                    $c["message"] = "";
                    $c["opcode"] = 0;
                }
            }
            unset($c);
        }
    }
}

if (($argv[1] ?? "") === "qon") { qon_echo_server((int)$argv[2]); exit; }
if (($argv[1] ?? "") === "plain") { plain_echo_server((int)$argv[2]); exit; }

function free_port(): int
{
    $probe = stream_socket_server("tcp://127.0.0.1:0");
    $port = (int)substr(strrchr(stream_socket_get_name($probe, false), ":"), 1);
    fclose($probe);
    return $port;
}

// The CPU time a process has used so far in user space and in the kernel,
// in seconds.
function cpu_seconds(int $pid): array
{
    $stat = (string)@file_get_contents("/proc/$pid/stat");
    $fields = explode(" ", substr($stat, strrpos($stat, ")") + 2));
    return [(int)($fields[11] ?? 0) / 100, (int)($fields[12] ?? 0) / 100];
}

// Starts one echo server, waits until it listens, runs the clients against
// it and stops it: [round trips per second, the server's CPU seconds per
// round trip in user space, the same in the kernel], or [0, 0, 0] when
// something went wrong.
function measure(array $server, int $port, int $connections, float $seconds, array $env): array
{
    $log = tempnam(sys_get_temp_dir(), "qon-bench-ws");
    $proc = proc_open($server, [["file", "/dev/null", "r"], ["file", $log, "w"], ["file", $log, "a"]], $pipes, null, $env);
    for ($i = 0; $i < 200 && !str_contains((string)file_get_contents($log), "listening"); $i++) usleep(25000);
    // One node process drives at most 25 connections, so that with 100 the
    // clients are not what limits the rate; they all measure one window,
    // starting a second from now (their connections are open by then).
    $processes = (int)ceil($connections / 25);
    $start = (int)(microtime(true) * 1000) + 1000;
    $clients = $outputs = [];
    for ($p = 0; $p < $processes; $p++) {
        $share = intdiv($connections, $processes) + ($p < $connections % $processes ? 1 : 0);
        $clients[] = proc_open(["timeout", (string)(int)($seconds + 30), "node", __DIR__ . "/websocket.js", "client",
                                "ws://127.0.0.1:$port/", (string)$share, (string)$seconds, "32", (string)$start],
                               [["file", "/dev/null", "r"], ["pipe", "w"], ["file", "/dev/null", "w"]], $pipes, null, $env);
        $outputs[] = $pipes[1];
    }
    $pid = proc_get_status($proc)["pid"];
    usleep(max(0, $start * 1000 - (int)(microtime(true) * 1e6)));
    $cpu = cpu_seconds($pid);
    usleep((int)($seconds * 1e6));
    $end = cpu_seconds($pid);
    $cpu = [$end[0] - $cpu[0], $end[1] - $cpu[1]];
    $rate = $trips = 0;
    $report = "";
    foreach ($clients as $p => $client) {
        $text = stream_get_contents($outputs[$p]);
        fclose($outputs[$p]);
        proc_close($client);
        if (preg_match('/round trips (\d+) seconds ([\d.]+) wrong 0/', $text, $m) && $m[1] > 0) { $rate += $m[1] / $m[2]; $trips += $m[1]; }
        else $report .= trim($text) . " ";
    }
    proc_terminate($proc);
    for ($i = 0; $i < 100 && proc_get_status($proc)["running"]; $i++) usleep(20000);
    if (proc_get_status($proc)["running"]) proc_terminate($proc, 9);
    proc_close($proc);
    $output = trim((string)file_get_contents($log));
    unlink($log);
    if ($report !== "") {
        echo "FAIL: ", implode(" ", array_slice($server, -2)), " with $connections clients: $report$output\n";
        return [0, 0, 0];
    }
    return [$rate, $cpu[0] / $trips, $cpu[1] / $trips];
}

$modules = dirname(__DIR__) . "/tests/include/npm/node_modules";
if (!trim((string)shell_exec("command -v node")) || !is_dir("$modules/ws")) {
    echo "FAIL: node and npm's ws are needed (scripts/deps installs ws into tests/include/npm)\n";
    exit(1);
}
$env = ["NODE_PATH" => $modules, "PATH" => getenv("PATH")];
$seconds = (float)(getenv("QON_BENCH_WS_SECONDS") ?: 3);
$failed = false;
foreach ([1, 100] as $connections) {
    $rates = $user = $kernel = [];
    foreach (["qon" => array_merge(qon_bench_php(), [__FILE__, "qon"]),
              "php" => array_merge(qon_bench_php(), [__FILE__, "plain"]),
              "node" => ["node", __DIR__ . "/websocket.js", "server"]] as $name => $command) {
        $port = free_port();
        $command[] = (string)$port;
        [$rates[$name], $user[$name], $kernel[$name]] = measure($command, $port, $connections, $seconds, $env);
        if ($rates[$name] == 0) $failed = true;
    }
    if (min($rates) == 0) continue;
    $clients = "$connections client" . ($connections > 1 ? "s" : "");
    // The time of one round trip as the clients see it, and the CPU time the
    // server spends on one (which the other processes on the machine change
    // far less): in user space (the framing and the loop) and in the kernel
    // (the loopback TCP work, much the same for every server).
    if (getenv("QON_BENCH_ROWS")) {
        printf("ROW\tround trip, %s\t%.1f\t%.1f\n", $clients, 1e9 / $rates["qon"], 1e9 / $rates["php"]);
        printf("ROW\tserver user CPU per round trip, %s\t%.1f\t%.1f\n", $clients, 1e9 * $user["qon"], 1e9 * $user["php"]);
        printf("ROW\tserver CPU per round trip, %s\t%.1f\t%.1f\n", $clients,
               1e9 * ($user["qon"] + $kernel["qon"]), 1e9 * ($user["php"] + $kernel["php"]));
    }
    printf("%-12s round trips/s: qon %6.0f  php %6.0f  node ws %6.0f  qon/php %.2fx  qon/node ws %.2fx\n",
           "$clients:", $rates["qon"], $rates["php"], $rates["node"], $rates["qon"] / $rates["php"],
           $rates["qon"] / $rates["node"]);
    printf("%-12s server CPU per round trip, user + kernel: qon %.1f + %.1f us  php %.1f + %.1f us  node ws %.1f + %.1f us\n",
           "", 1e6 * $user["qon"], 1e6 * $kernel["qon"], 1e6 * $user["php"], 1e6 * $kernel["php"],
           1e6 * $user["node"], 1e6 * $kernel["node"]);
}
exit($failed ? 1 : 0);
