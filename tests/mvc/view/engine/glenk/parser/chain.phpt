--TEST--
Qon\Mvc\View\Engine\Glenk\Parser: a chain of filters is translated in time proportional to its length (300,000 filters, mixed with calls, arguments and groups)
--EXTENSIONS--
tokenizer
--INI--
memory_limit=512M
max_execution_time=60
--FILE--
<?php
// Copying the operand on every "|" took minutes for such a chain; the
// limit above is only a ceiling that such copying would reach.
$p = new Qon\Mvc\View\Engine\Glenk\Parser;
$n = 300000;
$out = $p->parse("{{ x" . str_repeat("|upper|trim", $n / 2) . " }}");
$want = "<?php echo " . str_repeat("trim(\$this->filter->sanitize(", $n / 2) . "\$x" . str_repeat(", 'upper'))", $n / 2) . " ?>";
var_dump($out === $want);
// Filters with arguments and groups, chained, in one tag.
$out = $p->parse("{{ (a.b|upper(1)|f)|g ~ c[1]|lower" . str_repeat("|f(2)", 1000) . " }}");
$want = "<?php echo g((f(\$this->filter->sanitize(\$a->b, 'upper', 1)))) . " . str_repeat("f(", 1000)
    . "\$this->filter->sanitize(\$c[1], 'lower')" . str_repeat(", 2)", 1000) . " ?>";
var_dump($out === $want);
?>
--EXPECT--
bool(true)
bool(true)
