--TEST--
The style sheet and script minifier cores on their own (a sanitizer build, or valgrind under the memory check): a table of texts, random texts, and the script core against the by-name steps
--SKIPIF--
<?php
if (!trim((string)shell_exec('command -v g++'))) die('skip g++ not available');
// The driver is built here, outside the memory check: under it valgrind
// follows child processes and checks the driver's reads itself, in place of
// the address and undefined-behaviour checks, which cannot run under valgrind.
$root = dirname(__DIR__, 3);
$checks = getenv('USE_ZEND_ALLOC') === '0' ? [] : ['-fsanitize=address,undefined', '-fno-sanitize-recover=all'];
$bin = sys_get_temp_dir() . '/qon-minify-driver-' . md5(__DIR__);
$cc = array_merge(['g++', '-std=c++17', '-g', '-O1'], $checks, ["-I$root/src", __DIR__ . '/driver.cpp',
       "$root/src/filter/minify_css.cpp", "$root/src/filter/minify_js.cpp", '-o', "$bin.tmp"]);
exec(implode(' ', array_map('escapeshellarg', $cc)) . " > $bin.log 2>&1", $_, $status);
if ($status === 0) rename("$bin.tmp", $bin);
--FILE--
<?php
$bin = sys_get_temp_dir() . '/qon-minify-driver-' . md5(__DIR__);
if (!is_file($bin)) die("the driver did not build:\n" . @file_get_contents("$bin.log"));
$memcheck = getenv('USE_ZEND_ALLOC') === '0';

// Runs the cores over [mode, text] pairs; each result is the output or
// ["error" => message, "partial" => output so far].
function cores(string $bin, array $cases): array {
    $in = '';
    foreach ($cases as [$mode, $text]) $in .= "$mode " . strlen($text) . "\n" . $text;
    $p = proc_open([$bin], [['pipe', 'r'], ['pipe', 'w'], ['pipe', 'w']], $pipes);
    fwrite($pipes[0], $in);
    fclose($pipes[0]);
    $out = stream_get_contents($pipes[1]);
    $err = stream_get_contents($pipes[2]);
    fclose($pipes[1]);
    fclose($pipes[2]);
    if (($status = proc_close($p)) !== 0) die("driver exited with $status:\n$err");
    $results = [];
    for ($at = 0; $at < strlen($out);) {
        $eol = strpos($out, "\n", $at);
        $head = explode(' ', substr($out, $at, $eol - $at));
        $at = $eol + 1;
        if ($head[0] === 'ok') {
            $results[] = substr($out, $at, (int)$head[1]);
            $at += (int)$head[1] + 1;
        } else {
            $results[] = ['error' => substr($out, $at, (int)$head[1]), 'partial' => substr($out, $at + (int)$head[1], (int)$head[2])];
            $at += (int)$head[1] + (int)$head[2] + 1;
        }
    }
    return $results;
}

// Bytes as a quoted literal with C escapes, errors with their partial output.
function show($v): string {
    if (is_array($v)) return "error \"$v[error]\" after " . show($v['partial']);
    return '"' . addcslashes($v, "\0..\37\"\\\177..\377") . '"';
}

function check(string $bin, string $mode, array $table): void {
    $got = cores($bin, array_map(fn($row) => [$mode, $row[0]], $table));
    $failed = 0;
    foreach ($table as $n => [$in, $want]) {
        if ($got[$n] !== $want) {
            $failed++;
            echo "$mode case $n: ", show($in), " gave ", show($got[$n]), ", want ", show($want), "\n";
        }
    }
    echo "$mode: ", count($table) - $failed, " of ", count($table), " as expected\n";
}

check($bin, 'css', [
    // at-rules end at ";", at a line feed (which becomes ";") or at "{"
    ["@charset 'x';a{}", "@charset 'x';a{}"],
    ["@import 'a.css'\n@import 'b.css'\n", "@import 'a.css';@import 'b.css';"],
    ["@font-face{src:x}", "@font-face{src:x}"],
    ["a{}@media x{b{c:d}}", "a{}@media x{b{c:d}}"],
    // a dropped line feed between two word ends becomes a space
    ["a\n.b\n#c\n[d]\n:e\n*\n\\f", "a .b #c [d] :e * \\f"],
    ["a)\nb", "a) b"],
    ["a,\nb>\nc", "a,b>c"],
    ["a{margin:1px\n2px}", "a{margin:1px 2px}"],
    ["a{margin:1px\n\n\n2px}", "a{margin:1px 2px}"],
    ["a{b:c\n;d:e}", "a{b:c;d:e}"],
    // white space: the space before "{" and runs in values go, single spaces stay
    ["a   {b:c}", "a  {b:c}"],
    ["a{b:  c   d}", "a{b: c d}"],
    ["a{  b:c;  d:e  }", "a{b:c;d:e }"],
    ["a{b:c;}", "a{b:c}"],
    ["a{b:c;;}", "a{b:c;}"],
    // comments, in every state, end where they began
    ["a/* x */{b/* y */:c/* z */}", "a{b:c}"],
    ["@media/**/print{}", "@mediaprint{}"],
    ["a{b:(c/* d */e)}", "a{b:(ce)}"],
    ["/* a */\n/* b */", ""],
    ["a{b:c}*/d{}", "a{b:c}*d{}"],
    ["/**/", ""],
    // strings keep everything but NUL; a raw line feed ends a broken string
    ["a{b:'/* x */'}", "a{b:'/* x */'}"],
    ["a{b:\"x\\\"y\"}", "a{b:\"x\\\"y\"}"],
    ["a{b:'x\\\\'}c{}", "a{b:'x\\\\'}c{}"],
    ["a{b:\\'c}", "a{b:\\'c}"],
    ["a{b:'x\ny}", "a{b:'x y}"],
    ["a{b:'\0x'}", "a{b:'x'}"],
    ["a[title=\"{;}\"]{}", "a[title=\"{;}\"]{}"],
    // the core sees carriage returns as ordinary bytes
    ["a{b:c}\r\n", "a{b:c}\r"],
    // bytes above 0x7F between rules are copied and start nothing
    ["\xC3\xA9\n{", "\xC3\xA9{"],
    ["\0\0", ""],
    ["", ""],
]);

check($bin, 'js', [
    // a "/" opens a regular expression (white space inside kept) after these
    // characters, and divides after the rest
    ["(/ a/)", "\n(/ a/)"],
    ["x=[/ a/,/ b/]", "\nx=[/ a/,/ b/]"],
    ["f(!/ a/&&/ b/||/ c/)", "\nf(!/ a/&&/ b/||/ c/)"],
    ["a ? / x/ : / y/", "\na?/ x/:/ y/"],
    ["{/ x/}\n/ y/;/ z/", "\n{/ x/}\n/ y/;/ z/"],
    ["a / b / c", "\na/b/c"],
    ["(a) / 2 / 3", "\n(a)/2/3"],
    ["x = /[ \\]/]/", "\nx=/[ \\]/]/"],
    ["x = / \\//", "\nx=/ \\//"],
    // comments: a line comment keeps its line feed, a block comment is a space
    ["a // c\nb", "\na\nb"],
    ["a/* c */b", "\na b"],
    ["a/**/+b", "\na+b"],
    ["a // end", "\na"],
    ["a /* x */ /* y */ b", "\na b"],
    // line feeds stay only where a statement might end; the leading one
    // only before a word or an opening bracket or sign
    ["a\nb", "\na\nb"],
    ["a;\nb", "\na;b"],
    ["}\n{", "}\n{"],
    ["a\n(b)", "\na\n(b)"],
    ["a)\nb", "\na)\nb"],
    ["a\n\n  \n b", "\na\nb"],
    // "+" and "-" keep a space before the same sign only
    ["a - -b", "\na- -b"],
    ["a + +b", "\na+ +b"],
    ["a - +b", "\na-+b"],
    ["a++ + b", "\na++ +b"],
    ["a-- - --b", "\na-- - --b"],
    ["a - - - b", "\na- - -b"],
    // the core turns "\r\n" and a lone "\r" into one line feed, other controls into spaces
    ["a\r\nb\rc", "\na\nb\nc"],
    ["a\tb\x0Bc", "\na b c"],
    ["\xEF\xBB\xBFa = 1", "\na=1"],
    // strings and their escapes, a line continuation included
    ["s = \"a\\\"b\"", "\ns=\"a\\\"b\""],
    ["s = 'a\\\nb'", "\ns='a\\\nb'"],
    ["s = '\\\\'+x", "\ns='\\\\'+x"],
    ["a = \"x\" + 'y'", "\na=\"x\"+'y'"],
    // literals and comments skipped or copied as a whole still read
    // controls as spaces and end at the first closing mark
    ["s = 'a\tb\\'c', /x\t[\t\\]]/g.y", "\ns='a b\\'c',/x [ \\]]/g.y"],
    ["a /* x **/ b // y\r\nc /*/ */ d", "\na b\nc d"],
    ["f(a.b[c],d)+e!==g", "\nf(a.b[c],d)+e!==g"],
    // bytes above 0x7E count as word bytes
    ["caf\xC3\xA9 = 1", "\ncaf\xC3\xA9=1"],
    ["a \xC3\xA9", "\na \xC3\xA9"],
    // refused texts keep what was written before the error
    ["x = 'a", ["error" => "Unterminated string literal.", "partial" => "\nx='a"]],
    ["x = 'a\\", ["error" => "Unterminated string literal.", "partial" => "\nx='a\\"]],
    ["f(/a", ["error" => "Unterminated regular expression literal.", "partial" => "\nf(/a"]],
    ["f(/a\\", ["error" => "Unterminated regular expression literal.", "partial" => "\nf(/a\\"]],
    ["f(/a\nb/)", ["error" => "Unterminated regular expression literal.", "partial" => "\nf(/a"]],
    ["f(/[a\n]/)", ["error" => "Unterminated regular expression set in regex literal.", "partial" => "\nf(/[a"]],
    ["a; /* x *", ["error" => "Unterminated comment.", "partial" => "\na"]],
    ["", ""],
]);

// Random texts of the bytes both cores treat specially: no bad read or
// undefined behaviour in the sanitizer build.
$fuzzed = exec(escapeshellarg($bin) . ' fuzz ' . ($memcheck ? 2000 : 20000) . ' 7 2>&1', $fuzz_log, $status);
echo $status === 0 ? $fuzzed : "driver exited with $status:\n" . implode("\n", $fuzz_log), "\n";

// The script core and the by-name steps a subclass runs agree on random
// texts: on the output, on the error and on the output written before it.
class Steps extends Qon\Filter\Js { protected function isAlphaNum($c) { return parent::isAlphaNum($c); } }
mt_srand(11);
$alphabet = "/*'\"\\\n\t {}[]();=+-!?&|ab1\xC3\xA9";
$texts = [];
for ($i = 0; $i < 400; $i++) {
    $t = '';
    for ($n = mt_rand(0, 24); $n > 0; $n--) $t .= $alphabet[mt_rand(0, strlen($alphabet) - 1)];
    $texts[] = $t;
}
$core = cores($bin, array_map(fn($t) => ['js', $t], $texts));
$steps = new Steps;
$differ = 0;
foreach ($texts as $n => $t) {
    try {
        $by_name = $steps->sanitize($t);
    } catch (Qon\Exception $e) {
        $by_name = ['error' => $e->getMessage(), 'partial' => $steps->getOutput()];
    }
    if ($by_name !== $core[$n] && $differ++ < 5) echo show($t), ": core ", show($core[$n]), ", steps ", show($by_name), "\n";
}
echo "texts where they differ: $differ\n";
?>
--CLEAN--
<?php
$bin = sys_get_temp_dir() . '/qon-minify-driver-' . md5(__DIR__);
@unlink($bin);
@unlink("$bin.log");
?>
--EXPECTF--
css: 32 of 32 as expected
js: 46 of 46 as expected
fuzzed %d
texts where they differ: 0
