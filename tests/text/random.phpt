--TEST--
Qon\Text::random: every pool, lengths of every type, argument errors
--FILE--
<?php
$t = new Qon\Text;
$pools = [Qon\Text::ALNUM => '/^[0-9a-zA-Z]+$/', Qon\Text::ALPHA => '/^[a-zA-Z]+$/', Qon\Text::HEXDEC => '/^[0-9a-f]+$/',
          Qon\Text::NUMERIC => '/^[0-9]+$/', Qon\Text::NOZERO => '/^[1-9]+$/', 99 => '/^[0-9a-zA-Z]+$/', -1 => '/^[0-9a-zA-Z]+$/'];
foreach ($pools as $type => $re) {
    $s = $t->random($type, 2000);
    echo $type, ": ", strlen($s), " ", preg_match($re, $s), " ", count(count_chars($s, 1)), "\n";
}
foreach ([8 => null, "3.9" => 3.9, "'5'" => "5", "'5x'" => "5x", "true" => true, "null" => null, "0" => 0, "-4" => -4] as $label => $len) {
    echo $label, " => ", strlen($label === 8 ? $t->random() : $t->random(0, $len)), "\n";
}
var_dump($t->random(0, 32) !== $t->random(0, 32));
try { $t->random("x"); } catch (TypeError $e) { echo $e->getMessage(), "\n"; }
?>
--EXPECT--
0: 2000 1 62
1: 2000 1 52
2: 2000 1 16
3: 2000 1 10
4: 2000 1 9
99: 2000 1 62
-1: 2000 1 62
8 => 8
3.9 => 3
'5' => 5
'5x' => 0
true => 1
null => 0
0 => 0
-4 => 0
bool(true)
Qon\Text::random(): Argument #1 ($type) must be of type int, string given
