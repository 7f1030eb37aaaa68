--TEST--
Qon\I18n::translate: named placeholders are replaced exactly as strtr does
--FILE--
<?php
// Texts and keys over a tiny alphabet, so keys overlap, nest and repeat.
mt_srand(7);
$word = function (int $min, int $max) { $s = ''; for ($i = mt_rand($min, $max); $i > 0; $i--) $s .= 'ab:'[mt_rand(0, 2)]; return $s; };
$t = new Qon\I18n();
$bad = 0;
for ($round = 0; $round < 3000; $round++) {
    $pairs = [];
    for ($k = mt_rand(1, 10); $k > 0; $k--) $pairs[':' . $word(0, 3)] = mt_rand(0, 3) ? $word(0, 4) : mt_rand(-1000, 1000);
    $text = $word(0, $round % 10 ? 24 : 90);
    if ($t->translate($text, $pairs) !== strtr($text, $pairs)) { $bad++; echo json_encode([$text, $pairs]), "\n"; }
}
// Values and keys that strtr has to convert take the same road.
$odd = [[':n' => PHP_INT_MIN, ':m' => PHP_INT_MAX], [':n' => 3, ':f' => 1.5, ':z' => null, ':b' => false], [1 => 'one', ':x' => 'y'], [':o' => new class { function __toString() { return 'obj'; } }]];
foreach ($odd as $pairs) {
    $text = ':n:f:z:b 1 :x :o';
    if ($t->translate($text, $pairs) !== strtr($text, $pairs)) { $bad++; echo json_encode($pairs), "\n"; }
}
echo $bad, " different\n";
?>
--EXPECT--
0 different
