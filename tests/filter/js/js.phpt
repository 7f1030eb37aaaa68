--TEST--
Qon\Filter\Js: minified output and errors for a table of scripts, on the class itself and on a subclass that replaces a step
--FILE--
<?php
$cases = [
    ["", ""],
    ["var a = 1;\nvar b = 2;\n", "\nvar a=1;var b=2;"],
    ["// c\nx = y + z; /* block */\nfoo();", "\nx=y+z;foo();"],
    ["if (a) {\n  return /ab+c/.test(s);\n}", "\nif(a){return/ab+c/.test(s);}"],
    ["r = /[/]/;", "\nr=/[/]/;"],
    ["x = a/*c*/b", "\nx=a b"],
    ["return\n/re/g", "\nreturn\n/re/g"],
    ["'a'", "'a'"],
    ["a + ++b; c - --d", "\na+ ++b;c- --d"],
    ["x = a++ + b - -c + -d", "\nx=a++ +b- -c+-d"],
    ["\xEF\xBB\xBFvar x;", "\nvar x;"],
    ["a\r\nb\rc\td\x00e", "\na\nb\nc d e"],
    ["s = 'it\\'s  // x' + \"a\\\nb\";", "\ns='it\\'s  // x'+\"a\\\nb\";"],
    ["s = 'abc\ndef';", ["throws" => "Unterminated string literal."]],
    ["x = 1; s = 'abc", ["throws" => "Unterminated string literal."]],
    ["r = /abc", ["throws" => "Unterminated regular expression literal."]],
    ["r = /a[/", ["throws" => "Unterminated regular expression set in regex literal."]],
    ["x /* y", ["throws" => "Unterminated comment."]],
    ["a = b\n+ c", "\na=b\n+c"],
    ["a = b / c / d;", "\na=b/c/d;"],
    ["a\n\n\nb", "\na\nb"],
    ["a +\n++b", "\na+\n++b"],
    ["\xEFabvar x;", "\nvar x;"],
    ["x = `a + b`", "\nx=`a+b`"],
    ["s = 'a\x00b';", "\ns='a b';"],
    ["r = /a\\/b[\\]/]+/g.x", "\nr=/a\\/b[\\]/]+/g.x"],
];

// Replacing one step makes the minifier run every step by name.
class StepJs extends Qon\Filter\Js
{
    public $calls = 0;
    protected function isAlphaNum($c) { $this->calls++; return parent::isAlphaNum($c); }
}

function run(Qon\Filter\Js $js, array $cases): void
{
    $failed = 0;
    foreach ($cases as $n => [$in, $want]) {
        foreach ([1, 2] as $round) {
            try {
                $got = $js->sanitize($in);
                if ($got !== $js->getOutput()) echo "case $n: getOutput differs\n";
            } catch (Qon\Exception $e) {
                $got = ["throws" => $e->getMessage()];
            }
            if ($got !== $want) {
                $failed++;
                echo get_class($js), " case $n round $round: ", json_encode($in), " gave ", json_encode($got), ", want ", json_encode($want), "\n";
            }
        }
    }
    echo get_class($js), " failed: $failed\n";
}
run(new Qon\Filter\Js, $cases);
$step = new StepJs;
run($step, $cases);
var_dump($step->calls > 0);

// After an error, the text written before it stays readable; the object
// still works for the next text.
foreach ([new Qon\Filter\Js, new StepJs] as $js) {
    try { $js->sanitize("x = 1; s = 'abc"); } catch (Qon\Exception $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
    var_dump($js->getOutput(), $js->sanitize("a = 1"));
}
?>
--EXPECT--
Qon\Filter\Js failed: 0
StepJs failed: 0
bool(true)
Qon\Exception: Unterminated string literal.
string(11) "
x=1;s='abc"
string(4) "
a=1"
Qon\Exception: Unterminated string literal.
string(11) "
x=1;s='abc"
string(4) "
a=1"
