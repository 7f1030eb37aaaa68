--TEST--
Qon\Text::random refuses lengths beyond the integer range instead of wrapping them
--FILE--
<?php
$t = new Qon\Text();
$lengths = [
    "2^64 + 4096" => 2 ** 64 + 4096,
    "-2^64 + 4096" => -(2 ** 64) + 4096,
    "PHP_INT_MAX as a float" => (float) PHP_INT_MAX,
    "INF" => INF,
    "'1e30'" => "1e30",
    "'99999999999999999999'" => "99999999999999999999",
    "-INF" => -INF,
];
foreach ($lengths as $label => $length) {
    try { $r = strlen($t->random(0, $length)); } catch (ValueError $e) { $r = $e->getMessage(); }
    echo $label, ": ", $r, "\n";
}
// the largest floats inside the range still cut toward zero
echo strlen($t->random(Qon\Text::HEXDEC, 4096.9)), " ", strlen($t->random(0, "-1e18")), "\n";
?>
--EXPECT--
2^64 + 4096: Qon\Text::random(): Argument #2 ($length) must be within the integer range
-2^64 + 4096: Qon\Text::random(): Argument #2 ($length) must be within the integer range
PHP_INT_MAX as a float: Qon\Text::random(): Argument #2 ($length) must be within the integer range
INF: Qon\Text::random(): Argument #2 ($length) must be within the integer range
'1e30': Qon\Text::random(): Argument #2 ($length) must be within the integer range
'99999999999999999999': Qon\Text::random(): Argument #2 ($length) must be within the integer range
-INF: Qon\Text::random(): Argument #2 ($length) must be within the integer range
4096 0
