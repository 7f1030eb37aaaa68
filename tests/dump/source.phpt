--TEST--
Qon\Dump::source: windows around a line, numbering, escaping, both modes, unusable files and odd sizes
--FILE--
<?php
$dir = sys_get_temp_dir() . "/qon-source-" . getmypid();
@mkdir($dir);
$file = "$dir/thirty.txt";
$lines = [];
for ($i = 1; $i <= 30; $i++) $lines[] = "line $i";
$lines[6] = "<b class=\"x\">'&amp;'</b>";
$lines[7] = "bad \xff utf-8";
file_put_contents($file, implode("\n", $lines) . "\n");

$html = new Qon\Dump;
$plain = new Qon\Dump(false, true);
$show = function ($r) {
    if (!is_array($r)) { var_dump($r); return; }
    if (!$r) { echo "(empty)\n"; return; }
    foreach ($r as $k => $v) echo var_export($k, true), " => ", json_encode($v), "\n";
};

echo "-- line 10, default padding: 5 to 15, width 2, keys with blanks stay strings\n";
$show($html->source($file, 10));
echo "-- windows at the edges of the file\n";
$cases = [
    "line 1 padding 5" => [1, 5], "line 0"   => [0, 5], "line 28"  => [28, 5],
    "line 33"          => [33, 5], "line 36"  => [36, 5], "padding 0" => [3, 0],
    "padding -1"       => [3, -1], "line -20" => [-20, 5],
];
foreach ($cases as $label => [$line, $padding]) {
    $r = $plain->source($file, $line, $padding);
    echo str_pad($label, 17), json_encode(array_keys($r)), "\n";
}
echo "-- plain mode: the escaped line alone; quotes stay, invalid UTF-8 empties the line\n";
$show($plain->source($file, 7, 1));
echo "-- a table without line styles uses the fallback as class\n";
$show((new Qon\Dump(false, false))->source($file, 2, 0));
echo "-- getStyle overridden: asked for every line, in plain mode too\n";
class Classes extends Qon\Dump { public $asked = []; protected function getStyle($t) { $this->asked[] = $t; return "c-$t"; } }
$c = new Classes;
$show($c->source($file, 2, 1));
$c->setPlain(true)->source($file, 2, 1);
echo implode(",", $c->asked), "\n";

echo "-- the last line counts without a line break after it\n";
file_put_contents("$dir/short.txt", "one\ntwo\nthree");
$show($plain->source("$dir/short.txt", 3, 1));
file_put_contents("$dir/empty.txt", "");
$show($plain->source("$dir/empty.txt", 1));

echo "-- unusable files give false\n";
posix_mkfifo("$dir/fifo", 0600);
foreach (["", "0", "$dir/missing.txt", $dir, "$dir/fifo", "/dev/zero", "php://stdin"] as $f) {
    echo json_encode($f === $dir ? "DIR" : str_replace($dir, "DIR", $f)), " => ", json_encode($plain->source($f, 1)), "\n";
}
echo "-- huge and extreme numbers\n";
foreach ([[PHP_INT_MAX, 5], [PHP_INT_MIN, 5], [2, PHP_INT_MAX], [2, PHP_INT_MIN], [PHP_INT_MAX, PHP_INT_MAX]] as [$l, $p]) {
    $r = $plain->source("$dir/short.txt", $l, $p);
    echo json_encode($r), "\n";
}
try { $plain->source($file, "x"); } catch (TypeError $e) { echo get_class($e), "\n"; }

foreach (glob("$dir/*") as $f) unlink($f);
rmdir($dir);
?>
--EXPECT--
-- line 10, default padding: 5 to 15, width 2, keys with blanks stay strings
' 5' => "<div class=''>line 5\n<\/div>"
' 6' => "<div class=''>line 6\n<\/div>"
' 7' => "<div class=''>&lt;b class=\"x\"&gt;'&amp;amp;'&lt;\/b&gt;\n<\/div>"
' 8' => "<div class=''><\/div>"
' 9' => "<div class=''>line 9\n<\/div>"
10 => "<div class='highlight-block'>line 10\n<\/div>"
11 => "<div class=''>line 11\n<\/div>"
12 => "<div class=''>line 12\n<\/div>"
13 => "<div class=''>line 13\n<\/div>"
14 => "<div class=''>line 14\n<\/div>"
15 => "<div class=''>line 15\n<\/div>"
-- windows at the edges of the file
line 1 padding 5 [1,2,3,4,5,6]
line 0           [1,2,3,4,5]
line 28          [23,24,25,26,27,28,29,30]
line 33          [28,29,30]
line 36          []
padding 0        [3]
padding -1       []
line -20         []
-- plain mode: the escaped line alone; quotes stay, invalid UTF-8 empties the line
6 => "line 6\n"
7 => "&lt;b class=\"x\"&gt;'&amp;amp;'&lt;\/b&gt;\n"
8 => ""
-- a table without line styles uses the fallback as class
2 => "<div class='color:gray'>line 2\n<\/div>"
-- getStyle overridden: asked for every line, in plain mode too
1 => "<div class='c-lines'>line 1\n<\/div>"
2 => "<div class='c-line'>line 2\n<\/div>"
3 => "<div class='c-lines'>line 3\n<\/div>"
lines,line,lines,lines,line,lines
-- the last line counts without a line break after it
2 => "two\n"
3 => "three"
(empty)
-- unusable files give false
"" => false
"0" => false
"DIR\/missing.txt" => false
"DIR" => false
"DIR\/fifo" => false
"\/dev\/zero" => false
"php:\/\/stdin" => false
-- huge and extreme numbers
[]
[]
{"                  1":"one\n","                  2":"two\n","                  3":"three"}
[]
{"                   1":"one\n","                   2":"two\n","                   3":"three"}
TypeError
