<?php
// Times operations in one PHP process: warm-up, many iterations, median of
// several rounds, as the time of one call of the qon operation and of the
// same operation written in PHP. Under bench/run each result is one
// tab-separated "ROW" line that bench/run sets beside the same benchmark's
// result in its other PHP configuration; run on its own, a script prints
// readable lines.
function qon_bench(string $label, callable $native, callable $php, int $iterations = 200000, int $rounds = 7): void
{
    $time = function (callable $fn) use ($iterations, $rounds): float {
        for ($i = 0, $warm = min(1000, $iterations); $i < $warm; $i++) $fn();
        $samples = [];
        for ($r = 0; $r < $rounds; $r++) {
            $start = hrtime(true);
            for ($i = 0; $i < $iterations; $i++) $fn();
            $samples[] = (hrtime(true) - $start) / $iterations;
        }
        sort($samples);
        return $samples[intdiv($rounds, 2)];
    };
    $n = $time($native);
    $p = $time($php);
    if (getenv("QON_BENCH_ROWS")) {
        printf("ROW\t%s\t%.1f\t%.1f\n", $label, $n, $p);
    } else {
        printf("%-40s qon %10.1f ns   php %10.1f ns   %5.2fx\n", $label, $n, $p, $p / max($n, 0.001));
    }
}

// The command line for another PHP process in the same configuration as
// this one (bench/run passes it), the module loaded.
function qon_bench_php(): array
{
    $args = getenv("QON_BENCH_PHP_ARGS");
    if ($args !== false && $args !== "") return array_merge([PHP_BINARY], explode("\n", $args));
    return [PHP_BINARY, "-n", "-d", "extension=" . dirname(__DIR__) . "/modules/qon.so"];
}
