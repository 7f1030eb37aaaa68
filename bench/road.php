<?php
// The web road under load: nginx in front of php-fpm (opcache on, two
// workers, so that PHP and not the proxy is the bottleneck), driven by wrk.
// The framework's hello world (a route with a parameter to a controller
// action writing a short body) runs side by side with a raw PHP script
// echoing the same text, and a page rendered through a view and a layout
// with a hand-written include of the same two .phtml files.  Requests per
// second are shown as "ns per request" rows (php/qon is then qon's share of
// raw PHP's rate), and the peak memory of one request of each.
require __DIR__ . "/harness.php";
require __DIR__ . "/../tests/include/webroad.inc";

if ($why = webroad_missing(['nginx', 'php-fpm', 'curl']) ?? (is_executable('/usr/bin/wrk') ? null : 'wrk is not installed')) {
    echo "skipped: $why\n";
    exit(0);
}
putenv("QON_SO=" . dirname(__DIR__) . "/modules/qon.so");
$jit = str_contains((string)getenv("QON_BENCH_PHP_ARGS"), "jit=tracing");
$server = webroad_fpm(__DIR__ . "/road/public/index.php", ['bench'], [
    'children' => 2, 'opcache' => true,
    'ini' => ['display_errors' => '0'],
    'startup' => ['opcache.validate_timestamps' => '0']
        + ($jit ? ['opcache.jit' => 'tracing', 'opcache.jit_buffer_size' => '64M'] : ['opcache.jit_buffer_size' => '0']),
]);

function rate(array $server, string $path): float {
    // Warm the workers (opcache, first-request set-up), then measure.
    shell_exec("wrk -t2 -c8 -d1s " . escapeshellarg($server['url'] . $path) . " 2>&1");
    $out = (string)shell_exec("wrk -t2 -c8 -d5s " . escapeshellarg($server['url'] . $path) . " 2>&1");
    if (!preg_match('/Requests\/sec:\s+([\d.]+)/', $out, $m)) { fwrite(STDERR, $out); return 0.0; }
    if (preg_match('/Non-2xx or 3xx responses: (\d+)/', $out, $e)) fwrite(STDERR, "$path: $e[1] failed responses\n");
    return (float)$m[1];
}

function memory(array $server, string $path): int {
    $head = (string)shell_exec("curl -s -D - -o /dev/null " . escapeshellarg($server['url'] . $path));
    return preg_match('/X-Mem: (\d+)/i', $head, $m) ? (int)$m[1] : 0;
}

$pairs = [
    "hello world" => ["/hello/World", "/raw.php?name=World"],
    "view + layout" => ["/page/World", "/raw_view.php?name=World"],
];
foreach ($pairs as $label => [$qon, $raw]) {
    $check = [webroad_get($server, $qon, [], []), webroad_get($server, $raw, [], [])];
    if ($check[0] !== $check[1]) fwrite(STDERR, "$label: the two answers differ:\n$check[0]\n$check[1]\n");
    $q = rate($server, $qon);
    $r = rate($server, $raw);
    $mq = memory($server, $qon);
    $mr = memory($server, $raw);
    if (getenv("QON_BENCH_ROWS")) {
        printf("ROW\t%s\t%.1f\t%.1f\n", "$label (wrk, ns/request)", 1e9 / max($q, 1), 1e9 / max($r, 1));
        printf("%s: qon %.0f req/s, raw PHP %.0f req/s (%.2fx); peak memory qon %d bytes, raw %d bytes\n",
               $label, $q, $r, $q / max($r, 1), $mq, $mr);
    } else {
        printf("%-16s qon %8.0f req/s   raw PHP %8.0f req/s   %.2fx   peak memory qon %7d B, raw %7d B\n",
               $label, $q, $r, $q / max($r, 1), $mq, $mr);
    }
}
webroad_stop($server);
