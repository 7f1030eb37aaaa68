<?php
// The fuzz driver behind scripts/fuzz (which builds the modules and passes
// the paths). It lists every public method of every Qon\ class whose methods
// are built, writes cases that call them with hostile values and through
// hostile subclasses (scripts/fuzz-lib.php), and runs the cases in batches,
// each in a child process of the sanitizer build with a time-out. A crash, a
// sanitizer report or a hang is a finding; each is replayed down to a small
// reproducer, which is printed. Exceptions and PHP fatal errors (memory
// limit, exit) are not findings: the batch goes on with the next case.
//
// For a given seed the cases are the same: case i depends on the seed and i
// only. The time limit and the case limit only decide how many of them run
// (a case limit makes a run repeatable on any machine fast enough); the
// first ones call every listed method at least once.

const BATCH = 25;          // cases per child process
const CASE_TIMEOUT = 30;   // seconds one case may take before it is a hang
const LEAK_CHECK_TRIES = 3; // runs of a batch whose leak check keeps failing before it is a finding

$opt = getopt('', ['seed:', 'time:', 'class:', 'jobs:', 'cases:', 'php:', 'so:', 'probe-php:', 'probe-so:', 'lib:', 'out:', 'skip:', 'probe']);
$lib = $opt['lib'];

if (isset($opt['probe'])) {
    probe($lib, $opt['class'] ?? '');
    exit(0);
}

// The driver uses the library's list of hostile values, not its handlers.
require $lib;
restore_error_handler();
$GLOBALS['fz_marks'] = null;

$seed = (int)($opt['seed'] ?? 1);
$limit = (float)($opt['time'] ?? 60);
$jobs = max(1, (int)($opt['jobs'] ?? 4));
$maxCases = (int)($opt['cases'] ?? 0) ?: PHP_INT_MAX;
$out = $opt['out'];
$started = microtime(true);
@mkdir($out, 0777, true);
foreach (glob("$out/*") as $old) if (is_file($old)) unlink($old);

$targets = targets($opt, $lib);
if (!$targets) {
    fwrite(STDERR, "fuzz: no built method matches\n");
    exit(2);
}
$classes = count(array_unique(array_column($targets, 'class')));
printf("fuzz: seed %d, %d public methods of %d classes, %d jobs, %ss\n", $seed, count($targets), $classes, $jobs, $limit);

$findings = [];      // signature => finding
$covered = [];       // "class::method" => true once a case of it ran to its end
$ran = 0;
$unchecked = 0;      // runs of batches whose leak check was lost (each ran again)
$next = 0;           // index of the next case to hand out
$running = [];

while (true) {
    $timeUp = microtime(true) - $started >= $limit;
    while (!$timeUp && $next < $maxCases && count($running) < $jobs) {
        $cases = [];
        for ($i = 0; $i < BATCH && $next < $maxCases; $i++) $cases[] = make_case($seed, $next++, $targets);
        $running[] = start_batch($opt, $cases, $out);
    }
    if (!$running) break;
    usleep(20000);
    foreach (array_keys($running) as $k) {
        $result = poll_batch($running[$k]);
        if ($result === null) continue;
        $batch = $running[$k];
        unset($running[$k]);
        // A batch whose leak check was lost (LeakSanitizer's tracer failed
        // at exit) is unchecked: none of its cases counts, and the whole
        // batch runs again; when its check is lost every time, that is a
        // finding, never a pass.
        if ($result['finding'] && $result['finding']['kind'] === 'leak checker fault') {
            $lost = ($batch['lost'] ?? 0) + 1;
            $first = preg_match('/^fz_case\((\d+)/', $batch['cases'][0]['code'], $m) ? $m[1] : '?';
            $unchecked++;
            if ($lost < LEAK_CHECK_TRIES) {
                echo "fuzz: the leak check of a batch (cases from $first) was lost; running it again\n";
                exec('rm -rf ' . escapeshellarg($batch['dir']));
                $running[] = start_batch($opt, $batch['cases'], $out) + ['lost' => $lost];
                continue;
            }
            $result['finding']['kind'] = 'leak check lost';
            $result['finding']['where'] = "cases from $first";
        }
        foreach ($result['done'] as $n) {
            $ran++;
            $covered[$batch['cases'][$n]['target']] = true;
        }
        if ($result['finding']) {
            record_finding($opt, $batch, $result, $findings, $out, microtime(true) - $started < $limit);
        }
        // The rest of the batch after a stop (a finding, a fatal error or
        // exit) goes on in a new process.
        $rest = array_slice($batch['cases'], $result['resume']);
        if ($rest && !(microtime(true) - $started >= $limit)) $running[] = start_batch($opt, array_values($rest), $out);
    }
    $running = array_values($running);
}

$missed = array_diff(array_map(fn($t) => $t['class'] . '::' . $t['method'], $targets), array_keys($covered));
printf("fuzz: %d cases run, %d of %d methods reached, %d findings, %d batch runs that lost their leak check, %.0fs\n",
    $ran, count($targets) - count($missed), count($targets), count($findings), $unchecked, microtime(true) - $started);
if ($missed && count($missed) <= 20) echo "fuzz: not reached: ", implode(', ', $missed), "\n";
exit($findings ? 1 : 0);

// ------------------------------------------------------------ the methods

// Every public method (static, instance, constructor) of the Qon\ classes,
// without the ones that answer "is not available yet".
function targets(array $opt, string $lib): array {
    $cmd = [$opt['probe-php'], '-n', '-d', 'extension=' . $opt['probe-so'], '-d', 'display_errors=0', '-d', 'memory_limit=512M',
            __FILE__, '--probe', '--lib', $lib, '--class', $opt['class'] ?? ''];
    $targets = [];
    $skipClasses = [];
    // A probe that dies takes its class as built throughout and goes on
    // with the next class.
    for ($attempt = 0; $attempt < 50; $attempt++) {
        $p = proc_open(array_merge($cmd, ['--skip', implode(',', $skipClasses)]), [['file', '/dev/null', 'r'], ['pipe', 'w'], ['file', '/dev/null', 'w']], $pipes);
        $lines = stream_get_contents($pipes[1]);
        fclose($pipes[1]);
        $code = proc_close($p);
        $current = null;
        foreach (explode("\n", $lines) as $line) {
            $f = explode(' ', $line);
            if ($f[0] === 'class') { $current = $f[1]; continue; }
            if ($f[0] === 'method' && count($f) >= 4) {
                if ($f[3] === 'built') $targets[$f[1] . '::' . $f[2]] = ['class' => $f[1], 'method' => $f[2]] + json_decode($f[4], true);
            }
            if ($f[0] === 'end') { $current = null; }
        }
        if ($code === 0 && str_contains($lines, "\nfinished")) break;
        if ($current === null) break;
        $skipClasses[] = $current;
        foreach (probe_methods($current) as $m => $info) $targets["$current::$m"] = ['class' => $current, 'method' => $m] + $info;
    }
    ksort($targets);
    return array_values($targets);
}

// What a case needs to know of a method.
function method_info(ReflectionMethod $m): array {
    return [
        'static' => $m->isStatic(),
        'ctor' => $m->isConstructor(),
        'required' => $m->getNumberOfRequiredParameters(),
        'total' => $m->getNumberOfParameters(),
        'variadic' => $m->isVariadic(),
        'abstract_class' => $m->getDeclaringClass()->isAbstract() || (new ReflectionClass($m->class))->isAbstract(),
    ];
}

function framework_classes(string $only): array {
    $classes = [];
    foreach (get_declared_classes() as $c) {
        if (!str_starts_with($c, 'Qon\\')) continue;
        if ($only !== '' && strcasecmp($c, $only) !== 0 && stripos($c, rtrim($only, '\\') . '\\') !== 0) continue;
        $classes[] = $c;
    }
    sort($classes);
    return $classes;
}

// Public methods of a class that the framework declares.
function probe_methods(string $class): array {
    $methods = [];
    $rc = new ReflectionClass($class);
    foreach ($rc->getMethods(ReflectionMethod::IS_PUBLIC) as $m) {
        if ($m->isAbstract() || !str_starts_with($m->getDeclaringClass()->getName(), 'Qon\\')) continue;
        if (fz_endless($m)) continue;
        $info = method_info($m);
        $info['abstract_class'] = $rc->isAbstract();
        $methods[$m->getName()] = $info;
    }
    return $methods;
}

// Child side of targets(): calls every method once with one argument too
// many (or, when variadic, with nulls), which a built method refuses before
// its body and a pending one answers with "is not available yet".
function probe(string $lib, string $only): void {
    global $opt;
    require $lib;
    $skip = array_filter(explode(',', $opt['skip'] ?? ''));
    foreach (framework_classes($only) as $class) {
        if (in_array($class, $skip, true)) continue;
        echo "class $class\n";
        $rc = new ReflectionClass($class);
        foreach (probe_methods($class) as $name => $info) {
            $m = new ReflectionMethod($class, $name);
            $state = 'built';
            try {
                $object = $info['static'] ? null : fz_bare($rc->isAbstract() ? fz_sub($class) : $class);
                $m->invokeArgs($object, array_fill(0, $info['total'] + 1, null));
            } catch (Throwable $e) {
                if (str_contains($e->getMessage(), 'is not available yet')) $state = 'pending';
            }
            echo "method $class $name $state ", json_encode($info), "\n";
        }
        echo "end\n";
    }
    echo "finished\n";
}

// ------------------------------------------------------------ the cases

// Case i of a seed: which method, on which receiver, with which values.
// The first count($targets) * 3 cases go through every method three times
// (a plain object, one built without its constructor, a hostile subclass);
// the later ones pick methods at random.
function make_case(int $seed, int $i, array $targets): array {
    $caseSeed = crc32("$seed:$i") & 0x7fffffff;
    mt_srand($caseSeed);
    $n = count($targets);
    $round = intdiv($i, $n);
    $t = $round < 3 ? $targets[$i % $n] : $targets[mt_rand(0, $n - 1)];
    $kinds = ['make', 'make', 'bare', 'sub', 'sub', 'subbare', 'ops', 'seq', 'seq', 'subseq'];
    $kind = $round < 3 ? ['make', 'bare', 'sub'][$round] : $kinds[mt_rand(0, count($kinds) - 1)];
    $class = $t['class'];
    $q = var_export($class, true);
    $lines = [];
    if ($t['abstract_class'] && in_array($kind, ['make', 'bare', 'seq'], true)) $kind = ['make' => 'sub', 'bare' => 'subbare', 'seq' => 'subseq'][$kind];
    $sub = in_array($kind, ['sub', 'subbare', 'subseq'], true);
    if ($sub) {
        $modes = ['parent', 'wrong', 'throw', 'reenter', 'mutate', 'bind', 'unset', 'late'];
        $plan = [];
        for ($k = mt_rand(1, 4); $k > 0; $k--) $plan[] = var_export($modes[mt_rand(0, count($modes) - 1)], true);
        $lines[] = "fz_plan(" . implode(', ', $plan) . ");";
        $lines[] = "\$class = fz_sub($q) ?? $q;";
    } else {
        $lines[] = "\$class = $q;";
    }
    // The receiver first, so that the arguments may hold it.
    if (mt_rand(0, 4) === 0) $lines[] = 'fz_globals();';
    $lines[] = '$o = ' . (in_array($kind, ['bare', 'subbare'], true) ? 'fz_bare' : 'fz_make') . '($class);';
    if ($kind === 'seq' || $kind === 'subseq') {
        // A few values (closures that call back among them) that a run of
        // calls shares.
        $pool = ['fz_closure_reenter()', 'fz_closure_reenter()', 'fz_closure()', 'fz_closure_throws()', '"a"', '"a.b"', '"*"', '$o'];
        $core = fz_core_values();
        $picked = [];
        for ($k = 0; $k < 4; $k++) $picked[] = mt_rand(0, 1) ? $pool[mt_rand(0, count($pool) - 1)] : $core[mt_rand(0, count($core) - 1)];
        $lines[] = 'fz_args(' . implode(', ', $picked) . ');';
        $lines[] = 'fz_seq($o, ' . mt_rand(3, 8) . ');';
        return finish_case($i, $caseSeed, "$class::{$t['method']}", $lines);
    }
    $args = args_source($t, $lines);
    if ($t['ctor']) {
        $lines[] = in_array($kind, ['bare', 'subbare', 'ops'], true)
            ? "\$o->__construct($args);"
            : "\$o = \$GLOBALS['fz_last'] = new \$class($args);";
    } elseif ($t['static']) {
        $lines[] = "\$class::{$t['method']}($args);";
    } else {
        $lines[] = "\$o->{$t['method']}($args);";
    }
    // Then the object's state is used: more calls, or the engine's own
    // handlers (cast, clone, serialize, property and element access).
    if ($kind === 'ops' || mt_rand(0, 1)) {
        $v = array_values(array_filter(fz_values(), fn($x) => !preg_match('/repeat|deep|big/', $x)));
        $val = $v[mt_rand(0, count($v) - 1)];
        $ops = [
            'fz_poke($o);', 'fz_poke($o);', '$c = clone $o; fz_poke($c);', '(array)$o;', 'foreach ($o as $k => $x) {}',
            "\$o->fz = $val;", '$x = $o->fz;', 'isset($o->fz);', 'unset($o->fz);',
            "\$o['k'] = $val;", '$x = $o["k"];', 'isset($o["k"]);', 'unset($o["k"]);', 'count($o);', '(string)$o;',
            'fz_poke($o);', 'fz_sweep($o);', 'fz_sweep($o);',
        ];
        // PHP's own recursive functions crash on the deepest arrays and take
        // minutes over the others under the sanitizer: deep arrays only meet
        // the framework.
        if (!str_contains(implode("\n", $lines), 'fz_deep(')) {
            array_push($ops, 'serialize($o);', 'json_encode($o);', '$o == clone $o;', 'unserialize(serialize($o));',
                       'var_export($o, true);', 'print_r($o, true);');
        }
        for ($k = mt_rand(1, 3); $k > 0; $k--) $lines[] = 'try { ' . $ops[mt_rand(0, count($ops) - 1)] . ' } catch (Throwable $e) {}';
    }
    return finish_case($i, $caseSeed, "$class::{$t['method']}", $lines);
}

function finish_case(int $i, int $caseSeed, string $target, array $lines): array {
    $body = '    ' . implode("\n    ", $lines);
    return ['target' => $target, 'code' => "fz_case($i, $caseSeed, function () {\n$body\n});\n"];
}

// Variables with hostile values for the call's arguments, sometimes bound
// by reference to one another; returns the argument list.
function args_source(array $t, array &$lines): string {
    $v = array_merge(fz_values(), ['$o', '[$o]', 'new Qon\\Arr(["self" => $o])', 'fz_holding($o)']);
    $core = fz_core_values();
    $count = mt_rand($t['required'], $t['total']);
    $r = mt_rand(0, 19);
    if ($r === 0) $count = $t['total'] + 1;
    if ($r === 1 && $t['required'] > 0) $count = $t['required'] - 1;
    if ($t['variadic']) $count += mt_rand(0, 2);
    $names = [];
    for ($k = 0; $k < $count; $k++) {
        $value = mt_rand(0, 4) < 2 ? $core[mt_rand(0, count($core) - 1)] : $v[mt_rand(0, count($v) - 1)];
        $lines[] = "\$a$k = $value;";
        $names[] = "\$a$k";
    }
    if ($count > 1 && mt_rand(0, 3) === 0) $lines[] = '$a1 = &$a0;';
    if ($count) $lines[] = 'fz_args(' . implode(', ', $names) . ');';
    return implode(', ', $names);
}

// ------------------------------------------------------------ the children

function batch_source(string $lib, array $cases): string {
    return "<?php\nrequire " . var_export($lib, true) . ";\n\n" . implode("\n", array_column($cases, 'code'));
}

function start_batch(array $opt, array $cases, string $out): array {
    static $serial = 0;
    $dir = sys_get_temp_dir() . '/qon-fuzz-' . getmypid() . '-' . (++$serial);
    @mkdir("$dir/work/sub", 0777, true);
    file_put_contents("$dir/batch.php", batch_source($opt['lib'], $cases));
    return ['cases' => $cases, 'dir' => $dir, 'since' => microtime(true), 'mark' => '',
            'proc' => spawn($opt, $dir, "$dir/batch.php")];
}

// A child of the sanitizer build; reports go to files in its directory.
function spawn(array $opt, string $dir, string $script) {
    $env = getenv();
    unset($env['LD_PRELOAD']);
    $env['FZ_MARKS'] = "$dir/marks";
    $env['ASAN_OPTIONS'] = "log_path=$dir/report";
    $env['UBSAN_OPTIONS'] = "log_path=$dir/report";
    $cmd = [$opt['php'], '-d', 'extension=' . $opt['so'], '-d', 'display_errors=0', '-d', 'log_errors=0',
            '-d', 'memory_limit=512M', '-d', 'max_execution_time=0', '-d', "session.save_path=$dir/work",
            '-d', "sys_temp_dir=$dir/work", '-d', 'open_basedir=' . "$dir:" . dirname($opt['lib']), $script];
    $cmd = array_merge(network_jail(), $cmd);
    return proc_open($cmd, [['file', '/dev/null', 'r'], ['file', "$dir/stdout", 'w'], ['file', "$dir/stderr", 'w']],
                     $pipes, "$dir/work/sub", $env);
}

// The command prefix that starts a child in a network namespace of its own
// with only its loopback up: a connection to a default address (a client's
// ws://127.0.0.1:8080) is refused at once whatever listens on the machine,
// and a server a case opens takes no port of the machine's. unshare -n needs
// the right to make namespaces; unshare -rn makes a user namespace for it
// where the machine allows that. Without either the children share the
// machine's network, which is said once.
function network_jail(): array {
    static $prefix = null;
    if ($prefix !== null) return $prefix;
    foreach ([['unshare', '-n'], ['unshare', '-rn']] as $try) {
        $jail = array_merge($try, ['sh', '-c', 'ip link set lo up && exec "$@"', 'sh']);
        exec(implode(' ', array_map('escapeshellarg', array_merge($jail, ['true']))) . ' 2>/dev/null', $o, $status);
        if ($status === 0) return $prefix = $jail;
    }
    echo "fuzz: no network namespace (unshare -n is not allowed here): the children share the machine's network\n";
    return $prefix = [];
}

// Null while the child runs; then what happened.
function poll_batch(array &$batch): ?array {
    $status = proc_get_status($batch['proc']);
    $marks = @file_get_contents($batch['dir'] . '/marks') ?: '';
    if ($marks !== $batch['mark']) {
        $batch['mark'] = $marks;
        $batch['since'] = microtime(true);
    }
    $hang = false;
    if ($status['running']) {
        if (microtime(true) - $batch['since'] < CASE_TIMEOUT) return null;
        $hang = true;
        proc_terminate($batch['proc'], SIGKILL);
        proc_close($batch['proc']);
    } else {
        proc_close($batch['proc']);
    }
    $result = outcome($batch['dir'], $status, $hang);
    // Map case numbers back to positions in this batch.
    $pos = [];
    foreach ($batch['cases'] as $k => $c) {
        preg_match('/^fz_case\((\d+),/', $c['code'], $m);
        $pos[(int)$m[1]] = $k;
    }
    $done = [];
    foreach ($result['done'] as $n) if (isset($pos[$n])) $done[] = $pos[$n];
    $result['done'] = $done;
    $result['at'] = $result['at'] === null ? null : ($pos[$result['at']] ?? null);
    $result['resume'] = $result['at'] === null ? count($batch['cases']) : $result['at'] + 1;
    if (!$result['finding']) exec('rm -rf ' . escapeshellarg($batch['dir']));
    return $result;
}

// What a finished child did: the cases it finished, the case it stopped in,
// and a finding when it crashed, reported or hung.
function outcome(string $dir, array $status, bool $hang): array {
    $marks = @file($dir . '/marks', FILE_IGNORE_NEW_LINES) ?: [];
    $done = [];
    $at = null;
    foreach ($marks as $line) {
        [$what, $n] = explode(' ', $line) + [1 => ''];
        if ($what === 'start') $at = (int)$n;
        if ($what === 'done') { $done[] = (int)$n; $at = null; }
    }
    $report = '';
    foreach (glob("$dir/report*") as $f) $report .= file_get_contents($f);
    $finding = null;
    if ($report !== '') {
        $finding = classify($report);
    } elseif ($hang) {
        $finding = ['kind' => 'hang', 'where' => '', 'report' => "no progress for " . CASE_TIMEOUT . "s"];
    } elseif ($status['signaled'] && !in_array($status['termsig'], [SIGTERM, SIGKILL, SIGPIPE], true)) {
        $finding = ['kind' => 'signal ' . $status['termsig'], 'where' => '', 'report' => @file_get_contents("$dir/stderr") ?: ''];
    }
    return ['done' => $done, 'at' => $at, 'finding' => $finding];
}

// The kind of a sanitizer report and the first frame of the framework in it.
function classify(string $report): ?array {
    $kind = 'sanitizer';
    if (preg_match('/ERROR: AddressSanitizer: ([\w-]+)/', $report, $m)) $kind = $m[1];
    elseif (str_contains($report, 'ERROR: LeakSanitizer')) $kind = 'leak';
    elseif (preg_match('/runtime error: ([^\n]{0,60})/', $report, $m)) $kind = 'undefined behaviour: ' . $m[1];
    // LeakSanitizer's own thread can fail while it stops the process to look
    // for leaks (a fault of the checker under load, with no report of the
    // program's memory).
    elseif (str_contains($report, 'LeakSanitizer has encountered a fatal error')) $kind = 'leak checker fault';
    // Frames of the module name its sources under build-asan/src/.
    preg_match_all('/^\s+#\d+ [^\n]*/m', $report, $frames);
    $ours = preg_grep('#build-asan/src/#', $frames[0]);
    // A stack overflow that recurses in PHP alone is PHP's own (it has no
    // stack limit before 8.3), not a finding.
    // (With no frames at all the overflow cannot be placed: it counts.)
    if ($kind === 'stack-overflow' && $frames[0] && !preg_grep('#build-asan/src/#', array_slice($frames[0], 0, 60))) return null;
    // A leak counts when the module allocated the block: one of its frames
    // comes before the first frame of PHP code running (execute_ex). Blocks
    // that PHP code made are the cycles the cases build on purpose, which
    // PHP itself keeps past the end (in the session, autoloaders, handlers);
    // the test suite, which builds none, checks every leak.
    if ($kind === 'leak') {
        $ours = [];
        foreach (preg_split('/\n(?=(?:Direct|Indirect) leak)/', $report) as $block) {
            foreach (explode("\n", $block) as $line) {
                if (str_contains($line, ' in execute_ex ')) break;
                if (str_contains($line, 'build-asan/src/')) { $ours[] = $line; break; }
            }
        }
        if (!$ours) return null;
    }
    $where = '';
    if ($ours && preg_match('#in (\S+) .*build-asan/(src/[\w/.-]+:\d+)#', reset($ours), $m)) $where = "$m[1] $m[2]";
    return ['kind' => $kind, 'where' => $where, 'report' => $report];
}

// ------------------------------------------------------------ findings

// Replays the cases alone (then the shortest run of cases before it) to a
// small reproducer, and prints the finding once per kind and place.
// `$replays` is false once out of time (the cases are kept as they ran).
function record_finding(array $opt, array $batch, array $result, array &$findings, string $out, bool $replays): void {
    $f = $result['finding'];
    $cases = $batch['cases'];
    $at = $result['at'];
    $repro = null;
    // An overflow without frames stopped in PHP's own code (the module keeps
    // its frame pointers); with the 100000-level array in the case it is one
    // of PHP's recursive functions (json, serialize, comparison), which crash
    // on that array by themselves.
    if ($f['kind'] === 'stack-overflow' && $f['where'] === '' && $at !== null
        && str_contains($cases[$at]['code'], 'fz_deep(100000')) {
        exec('rm -rf ' . escapeshellarg($batch['dir']));
        return;
    }
    // A leak check lost on every run of the batch: the cases as they ran.
    if ($f['kind'] === 'leak check lost') $replays = false;
    // Known already (same kind, same place): counted, not replayed.
    if ($f['where'] !== '' && isset($findings[$f['kind'] . ' ' . $f['where']])) {
        $findings[$f['kind'] . ' ' . $f['where']]['count']++;
        exec('rm -rf ' . escapeshellarg($batch['dir']));
        return;
    }
    if (!$replays) {
        // Out of time: the cases as they ran.
    } elseif ($f['kind'] === 'hang' && $at !== null) {
        // A hang costs the whole time-out: only the case alone is tried.
        if (replay($opt, [$cases[$at]], 'hang')) $repro = [$cases[$at]];
    } elseif ($at !== null) {
        // The case that was running, alone; then with more and more of the
        // cases before it.
        for ($len = 1; $repro === null; $len *= 2) {
            $from = max(0, $at - $len + 1);
            $try = array_slice($cases, $from, $at - $from + 1);
            if (replay($opt, $try, $f['kind'])) $repro = $try;
            if ($from === 0) break;
        }
    } else {
        // Reported at exit (a leak): the first case that reports it alone.
        foreach ($cases as $c) {
            if (replay($opt, [$c], $f['kind'])) { $repro = [$c]; break; }
        }
    }
    $repro ??= $at === null ? $cases : array_slice($cases, 0, $at + 1);
    $target = $at !== null ? $cases[$at]['target'] : $repro[0]['target'];
    // A report without a place (a stack overflow the unwinder could not
    // walk) is one finding for all methods.
    $sig = $f['kind'] . ' ' . ($f['where'] ?: ($f['report'] !== '' && str_contains($f['report'], 'AddressSanitizer') ? '' : $target));
    exec('rm -rf ' . escapeshellarg($batch['dir']));
    if (isset($findings[$sig])) { $findings[$sig]['count']++; return; }
    $id = count($findings) + 1;
    $file = "$out/finding-$id.php";
    file_put_contents($file, batch_source($opt['lib'], $repro));
    $findings[$sig] = ['count' => 1];
    $excerpt = implode("\n", array_slice(array_filter(explode("\n", $f['report']),
        fn($l) => trim($l) !== '' && !str_contains($l, 'libsanitizer') && !str_contains($l, '=====')), 0, 14));
    echo "\nFINDING $id: {$f['kind']}" . ($f['where'] ? " in {$f['where']}" : '') . " (calling $target)\n";
    echo "reproducer ($file):\n";
    echo implode("\n", array_column($repro, 'code'));
    echo "report:\n$excerpt\n\n";
}

// Whether the cases alone give a finding of the same kind.
function replay(array $opt, array $cases, string $kind): bool {
    $batch = start_batch($opt, $cases, '');
    while (($r = poll_batch($batch)) === null) usleep(20000);
    $same = $r['finding'] && $r['finding']['kind'] === $kind;
    exec('rm -rf ' . escapeshellarg($batch['dir']));
    return $same;
}
