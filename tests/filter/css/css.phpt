--TEST--
Qon\Filter\Css: minified output for a table of style sheets, reuse of one object, argument conversion
--FILE--
<?php
$cases = [
    ["a {\n  color: red;\n  margin: 0 ;\n}\n", "a{color: red;margin: 0 ;}"],
    ["h1,\nh2 { font: 12px  Arial; }", "h1,h2{font: 12px Arial;}"],
    ["@import url(x.css)\nb{x:y}", "@import url(x.css);b{x:y}"],
    ["@media print {\n a { b: c }\n}", "@media print {a { b: c }}"],
    ["", ""],
    ["a{b:c}\r\nd{e:f}", "a{b:c}\rd{e:f}"],
    ["a{content:\"/*\";b:url(\"x)y.png\") no-repeat}", "a{content:\"/*\";b:url(\"x)y.png\") no-repeat}"],
    ["a[title='x  {y}']{b:'i\\'m  */'}", "a[title='x  {y}']{b:'i\\'m  */'}"],
    ["div\np{}", "div p{}"],
    ["ul\n.item\n:hover,\na\n>b{margin:0\nauto}", "ul .item :hover,a>b{margin:0 auto}"],
    ["a{\x00b:c} /* open", "a{b:c} "],
    ["a{content:\"abc", "a{content:\"abc"],
    ["p{background:url(a b.png)}/* note */", "p{background:url(a b.png)}"],
    ["a/*/b", "ab"],
    ["x{a : b}", "x{a : b}"],
    ["x{x:y; }", "x{x:y;}"],
    ["a{b:c(d\n;e)f}", "a{b:c(d\n;e)f}"],
    ["  a{}", "  a{}"],
    ["/* only a comment */", ""],
    ["\xEF\xBB\xBF\nbody{}", "\xEF\xBB\xBFbody{}"],
];
$css = new Qon\Filter\Css;
$failed = 0;
foreach ($cases as $n => [$in, $want]) {
    // Twice on the same object: nothing is kept between calls.
    foreach ([1, 2] as $round) {
        $got = $css->sanitize($in);
        if ($got !== $want) {
            $failed++;
            echo "case $n round $round: ", json_encode($in), " gave ", json_encode($got), ", want ", json_encode($want), "\n";
        }
    }
}
echo "failed: $failed\n";
var_dump($css->sanitize(5), (new ReflectionClass($css))->getConstants());
try { $css->sanitize([]); } catch (TypeError $e) { echo get_class($e), "\n"; }
?>
--EXPECT--
failed: 0
string(1) "5"
array(6) {
  ["FREE"]=>
  int(1)
  ["ATRULE"]=>
  int(2)
  ["SELECTOR"]=>
  int(3)
  ["BLOCK"]=>
  int(4)
  ["DECLARATION"]=>
  int(5)
  ["COMMENT"]=>
  int(6)
}
TypeError
