--TEST--
Qon\I18n\Plural: every rule over a table of counts
--FILE--
<?php
use Qon\I18n\Plural;

// count => expected category, per rule; negative counts keep the sign in
// their remainders, so they rarely land in "one" or "few".
$table = [
    Plural\Arabic::class => [0 => 'zero', 1 => 'one', 2 => 'two', 3 => 'few', 10 => 'few', 11 => 'many', 99 => 'many',
        100 => 'other', 102 => 'other', 103 => 'few', 111 => 'many', 1000 => 'other', 1011 => 'many', -3 => 'other'],
    Plural\Balkan::class => [1 => 'one', 21 => 'one', 101 => 'one', 11 => 'many', 2 => 'few', 22 => 'few', 104 => 'few',
        12 => 'many', 14 => 'many', 0 => 'many', 5 => 'many', 10 => 'many', 20 => 'many', 111 => 'many', 112 => 'many',
        -1 => 'other', -2 => 'other', -10 => 'many', -11 => 'other', -5 => 'other'],
    Plural\Czech::class => [1 => 'one', 2 => 'few', 4 => 'few', 0 => 'other', 5 => 'other', 22 => 'other', -2 => 'other', -1 => 'other'],
    Plural\French::class => [0 => 'one', 1 => 'one', 2 => 'other', -1 => 'other', 1000000 => 'other'],
    Plural\Zero::class => [0 => 'one', 1 => 'one', 2 => 'other', -1 => 'other', 11 => 'other'],
    Plural\One::class => [1 => 'one', 0 => 'other', -1 => 'other', 11 => 'other', 21 => 'other'],
    Plural\Two::class => [1 => 'one', 2 => 'two', 0 => 'other', 3 => 'other', 22 => 'other'],
    Plural\None::class => [0 => 'other', 1 => 'other', 2 => 'other', -1 => 'other'],
    // 22-24, 32-34, 102-104 are "few" like 2-4; only the teens are not.
    Plural\Polish::class => [1 => 'one', 2 => 'few', 4 => 'few', 22 => 'few', 24 => 'few', 32 => 'few', 102 => 'few',
        122 => 'few', 1002 => 'few', 1022 => 'few', 5 => 'other', 12 => 'other', 14 => 'other', 112 => 'other',
        21 => 'other', 25 => 'other', 0 => 'other', -2 => 'other', 11 => 'other'],
    Plural\Romanian::class => [0 => 'few', 1 => 'one', 2 => 'few', 19 => 'few', 20 => 'other', 100 => 'other',
        101 => 'few', 119 => 'few', 120 => 'other', -5 => 'other', -1 => 'other'],
];
$bad = 0;
foreach ($table as $class => $cases) {
    $rule = new $class();
    if (!$rule instanceof Plural\PluralInterface) echo "$class is no PluralInterface\n";
    foreach ($cases as $n => $want) {
        $got = $rule->getCategory($n);
        if ($got !== $want) { echo "$class($n): $got, want $want\n"; $bad++; }
    }
}
echo $bad, " wrong\n";

// Counts arrive as the engine converts them for an int parameter.
$ro = new Plural\Romanian();
var_dump($ro->getCategory("1"), $ro->getCategory(true), $ro->getCategory(0), $ro->getCategory(2.0), $ro->getCategory(" 1"));
foreach ([[[]], ["one"], [PHP_INT_MAX * 4.0], [], [1, 2]] as $args) {
    try { $ro->getCategory(...$args); echo "no error\n"; }
    catch (Throwable $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
}
// Counts beyond 32 bits take their remainders on the full integer.
var_dump((new Plural\Polish())->getCategory(PHP_INT_MAX - 5), (new Plural\Arabic())->getCategory(PHP_INT_MIN));
?>
--EXPECT--
0 wrong
string(3) "one"
string(3) "one"
string(3) "few"
string(3) "few"
string(3) "one"
TypeError: Qon\I18n\Plural\Romanian::getCategory(): Argument #1 ($count) must be of type int, array given
TypeError: Qon\I18n\Plural\Romanian::getCategory(): Argument #1 ($count) must be of type int, string given
TypeError: Qon\I18n\Plural\Romanian::getCategory(): Argument #1 ($count) must be of type int, float given
ArgumentCountError: Qon\I18n\Plural\Romanian::getCategory() expects exactly 1 argument, 0 given
ArgumentCountError: Qon\I18n\Plural\Romanian::getCategory() expects exactly 1 argument, 2 given
string(3) "few"
string(5) "other"
