<?php
// Times operations in one PHP process: warm-up, many iterations, median of
// several rounds, printed as a ratio against a pure-PHP implementation (or
// against a peer library, named by $peer).
function qon_bench(string $label, callable $native, callable $php, int $iterations = 200000, int $rounds = 7, string $peer = "php"): void
{
    $time = function (callable $fn) use ($iterations, $rounds): float {
        for ($i = 0; $i < 1000; $i++) $fn();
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
    printf("%-34s qon %8.1f ns   %s %8.1f ns   %5.2fx faster\n", $label, $n, $peer, $p, $p / max($n, 0.001));
}
