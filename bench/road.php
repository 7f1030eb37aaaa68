<?php
// The web road under load: nginx in front of php-fpm (opcache on, two
// workers per pool, so that PHP and not the proxy is the bottleneck),
// driven by wrk.  Two servers run side by side: one whose PHP loads the
// module, serving the framework's front script, and one whose PHP does not,
// serving raw PHP.  Each row compares the framework's road with one
// baseline: a plain echo (the limit: PHP's own cost of a request), the
// plain PHP front script (bench/road/public/front.php: what a user writes
// instead of a framework: reads the URI and method, matches a route,
// autoloads a controller and calls it), and a hand-written include of the
// same view and layout.  Rounds alternate between the two sides (A B A B),
// each row gives the median of the per-round ratios.
//
// Rows: requests/s as "ns per request" (php/qon is then qon's share of the
// baseline's rate), CPU per request of the pool's workers (from their
// /proc times), and, when valgrind is installed, instructions per request
// under php-cgi (callgrind, many requests in one process minus a few).
require __DIR__ . "/harness.php";
require __DIR__ . "/../tests/include/webroad.inc";

if ($why = webroad_missing(['nginx', 'php-fpm', 'curl']) ?? (is_executable('/usr/bin/wrk') ? null : 'wrk is not installed')) {
    echo "skipped: $why\n";
    exit(0);
}
$so = dirname(__DIR__) . "/modules/qon.so";
putenv("QON_SO=$so");
$args = (string)getenv("QON_BENCH_PHP_ARGS");
$jit = str_contains($args, "jit=tracing");
$public = __DIR__ . "/road/public";
$opt = [
    'children' => 2, 'opcache' => true,
    'ini' => ['display_errors' => '0'],
    'startup' => ['opcache.validate_timestamps' => '0']
        + ($jit ? ['opcache.jit' => 'tracing', 'opcache.jit_buffer_size' => '64M'] : ['opcache.jit_buffer_size' => '0']),
];
$qon = webroad_fpm("$public/index.php", ['qon'], $opt);
$raw = webroad_fpm("$public/front.php", ['raw'], ['module' => false] + $opt);

// User and system CPU time (ns) of a php-fpm master's workers.
function workers_cpu(array $server): float {
    $master = proc_get_status($server['fpm'])['pid'];
    $ticks = 0;
    foreach (glob("/proc/$master/task/*/children") as $list) {
        foreach (preg_split('/\s+/', trim((string)@file_get_contents($list)), -1, PREG_SPLIT_NO_EMPTY) as $pid) {
            $stat = (string)@file_get_contents("/proc/$pid/stat");
            $fields = explode(' ', substr($stat, strrpos($stat, ')') + 2));
            $ticks += (int)($fields[11] ?? 0) + (int)($fields[12] ?? 0);
        }
    }
    return $ticks * 1e9 / 100;  // USER_HZ
}

// One wrk run: [requests/s, CPU ns per request].
function load(array $server, string $path, int $seconds): array {
    $before = workers_cpu($server);
    $out = (string)shell_exec("wrk -t2 -c8 -d{$seconds}s " . escapeshellarg($server['url'] . $path) . " 2>&1");
    $cpu = workers_cpu($server) - $before;
    if (!preg_match('/Requests\/sec:\s+([\d.]+)/', $out, $m) || !preg_match('/(\d+) requests in/', $out, $n)) {
        fwrite(STDERR, $out);
        return [0.0, 0.0];
    }
    if (preg_match('/Non-2xx or 3xx responses: (\d+)/', $out, $e)) fwrite(STDERR, "$path: $e[1] failed responses\n");
    return [(float)$m[1], $cpu / max((int)$n[1], 1)];
}

// Instructions per request under php-cgi: callgrind over many requests in
// one process (php-cgi -T) minus a few, so start-up and shutdown cancel out.
function instructions(string $script, string $uri, string $query, bool $module, bool $jit): ?int {
    if (!is_executable('/usr/bin/valgrind') || !is_executable('/usr/bin/php-cgi8.2')) return null;
    $ir = function (int $times) use ($script, $uri, $query, $module, $jit): int {
        $cmd = ['/usr/bin/valgrind', '--tool=callgrind', '--callgrind-out-file=/dev/null', '/usr/bin/php-cgi8.2', '-n',
                '-d', 'zend_extension=opcache', '-d', 'opcache.enable=1', '-d', 'opcache.validate_timestamps=0',
                '-d', 'cgi.force_redirect=0', '-d', 'display_errors=0'];
        array_push($cmd, ...($jit ? ['-d', 'opcache.jit=tracing', '-d', 'opcache.jit_buffer_size=64M'] : ['-d', 'opcache.jit_buffer_size=0']));
        if ($module) array_push($cmd, '-d', 'extension=' . getenv('QON_SO'));
        array_push($cmd, '-T', (string)$times, $script);
        $env = ['SCRIPT_FILENAME' => $script, 'REQUEST_URI' => $uri, 'REQUEST_METHOD' => 'GET', 'QUERY_STRING' => $query,
                'GATEWAY_INTERFACE' => 'CGI/1.1', 'SERVER_PROTOCOL' => 'HTTP/1.1', 'PATH' => '/usr/bin:/bin'];
        $p = proc_open($cmd, [['file', '/dev/null', 'r'], ['file', '/dev/null', 'w'], ['pipe', 'w']], $pipes, null, $env);
        $err = stream_get_contents($pipes[2]);
        fclose($pipes[2]);
        proc_close($p);
        return preg_match('/refs:\s+([\d,]+)/', $err, $m) ? (int)str_replace(',', '', $m[1]) : 0;
    };
    $few = $ir(5);
    $many = $ir(45);
    return $few && $many ? intdiv($many - $few, 40) : null;
}

$rows = [
    "hello world vs plain echo" => [$qon, "/hello/World", $raw, "/raw.php?name=World"],
    "hello world vs plain front script" => [$qon, "/hello/World", $raw, "/hello/World"],
    "view + layout vs hand-written include" => [$qon, "/page/World", $raw, "/raw_view.php?name=World"],
];
$rounds = 5;
$notes = [];
foreach ($rows as $label => [$a, $pa, $b, $pb]) {
    $check = [webroad_get($a, $pa, [], []), webroad_get($b, $pb, [], [])];
    if ($check[0] !== $check[1]) fwrite(STDERR, "$label: the two answers differ:\n$check[0]\n$check[1]\n");
    load($a, $pa, 1);  // warm-up: opcache, the workers' first requests
    load($b, $pb, 1);
    $rate = $cpu = [[], []];
    $ratios = $cpu_ratios = [];
    for ($r = 0; $r < $rounds; $r++) {
        [$qa, $ca] = load($a, $pa, 2);
        [$qb, $cb] = load($b, $pb, 2);
        $rate[0][] = $qa; $rate[1][] = $qb; $cpu[0][] = $ca; $cpu[1][] = $cb;
        $ratios[] = $qa / max($qb, 1);
        $cpu_ratios[] = $cb / max($ca, 1);
    }
    $qa = qon_median($rate[0]);
    $qb = qon_median($rate[1]);
    qon_bench_row("$label (wrk, ns/request)", 1e9 / max($qa, 1), 1e9 / max($qb, 1), qon_median($ratios));
    qon_bench_row("$label (CPU/request)", qon_median($cpu[0]), qon_median($cpu[1]), qon_median($cpu_ratios));
    $notes[] = sprintf("%s: qon %.0f req/s, baseline %.0f req/s (%.2fx); CPU per request qon %.1f us, baseline %.1f us",
                       $label, $qa, $qb, qon_median($ratios), qon_median($cpu[0]) / 1000, qon_median($cpu[1]) / 1000);
}
foreach ($notes as $n) echo $n, "\n";
$counts = [
    "plain echo" => instructions("$public/raw.php", "/raw.php", "name=World", false, $jit),
    "plain front script" => instructions("$public/front.php", "/hello/World", "", false, $jit),
    "qon hello world" => instructions("$public/index.php", "/hello/World", "_url=/hello/World", true, $jit),
    "hand-written include" => instructions("$public/raw_view.php", "/raw_view.php", "name=World", false, $jit),
    "qon view + layout" => instructions("$public/index.php", "/page/World", "_url=/page/World", true, $jit),
];
if ($counts["qon hello world"] !== null) {
    echo "instructions per request (callgrind, php-cgi): ";
    echo implode(", ", array_map(fn($k, $v) => "$k " . number_format((float)$v), array_keys($counts), $counts)), "\n";
    printf("qon hello world / plain front script: %.2fx the instructions; view + layout / include: %.2fx\n",
           $counts["qon hello world"] / max($counts["plain front script"], 1), $counts["qon view + layout"] / max($counts["hand-written include"], 1));
}
webroad_stop($qon);
webroad_stop($raw);
