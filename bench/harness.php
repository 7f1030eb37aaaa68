<?php
// Times operations in one PHP process: warm-up, then rounds that run the
// qon operation and the same operation written in PHP one after the other
// (A B A B ...), so that a change of machine load falls on both sides of a
// round alike.  It reports the median time of one call on each side and the
// median of the per-round ratios.  Under bench/run each result is one
// tab-separated "ROW" line that bench/run sets beside the same benchmark's
// result in its other PHP configuration; run on its own, a script prints
// readable lines.
function qon_bench(string $label, callable $native, callable $php, int $iterations = 200000, int $rounds = 7): void
{
    $run = function (callable $fn) use ($iterations): float {
        $start = hrtime(true);
        for ($i = 0; $i < $iterations; $i++) $fn();
        return (hrtime(true) - $start) / $iterations;
    };
    for ($i = 0, $warm = min(1000, $iterations); $i < $warm; $i++) { $native(); $php(); }
    $n = $p = $ratios = [];
    for ($r = 0; $r < $rounds; $r++) {
        $n[] = $a = $run($native);
        $p[] = $b = $run($php);
        $ratios[] = $b / max($a, 0.001);
    }
    qon_bench_row($label, qon_median($n), qon_median($p), qon_median($ratios));
}

function qon_median(array $values): float
{
    sort($values);
    $c = count($values);
    return $c % 2 ? $values[intdiv($c, 2)] : ($values[$c / 2 - 1] + $values[$c / 2]) / 2;
}

// One result: the two sides' times in ns and the ratio php/qon (how many
// times faster qon is).
function qon_bench_row(string $label, float $n, float $p, float $ratio): void
{
    if (getenv("QON_BENCH_ROWS")) {
        printf("ROW\t%s\t%.1f\t%.1f\t%.4f\n", $label, $n, $p, $ratio);
    } else {
        printf("%-40s qon %10.1f ns   php %10.1f ns   %5.2fx\n", $label, $n, $p, $ratio);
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
