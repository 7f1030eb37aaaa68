--TEST--
Qon\I18n\Plural: the rules agree with ICU's plural categories, but for the differences listed
--SKIPIF--
<?php if (!class_exists('MessageFormatter')) die('skip the intl extension (php8.2-intl) is not loaded'); ?>
--FILE--
<?php
class Rules extends Qon\I18n { public function rule($code) { return $this->pluralRules($code); } }
$t = new Rules();
$codes = explode(' ', 'cs sk ru sr uk sh be hr bs fr ff kab mo ro hi ln mg ak tl am bh wa ti guw fil nso en ny nr no om os ps pa nn '
    . 'or nl lg lb ky ml mr ne nd nb pt rm ts tn tk ur vo zu xh ve te ta sq so sn ss st sw sv ku mn et eo el eu fi fy fo ee dv bg af '
    . 'bn ca de da gl es it is ks ha kk kl gu brx mas teo chr cgg tig wae xog ast vun bem syr bez asa rof ksb rwk haw pap gsw fur '
    . 'saq seh nyn kcg ssy kaj jmc nah ckb se kw iu smn sms smj sma naq smi my sg ms lo kn ko th to yo zh wo vi tr az km id ig fa '
    . 'dz bm bo ii hu ka jv ja kde ses sah kea pl ar');

// The intended differences: codes, our category, ICU's ("*": any), and the
// counts where the difference shows (null: wherever the categories are those).
// Negative counts are not compared: the rules take remainders with the
// count's sign, while CLDR rules read the absolute value.
$differences = [
    // CLDR gives these one/few/other; the shared rule of the East Slavic languages says "many".
    ['sr sh hr bs', 'many', 'other', null],
    // CLDR's "many" for whole millions (compact forms); the rules have one/other.
    ['fr pt ca es it', 'other', 'many', fn($n) => $n > 0 && $n % 1000000 === 0],
    // CLDR: one unless the last digit is 4, 6 or 9.
    ['tl fil', 'other', 'one', fn($n) => !in_array($n % 10, [4, 6, 9], true)],
    // ICU has no rule of its own for Bihari and answers "other".
    ['bh', 'one', 'other', fn($n) => $n <= 1],
    // CLDR: 0 is "one" too.
    ['pa zu bn gu pt', 'other', 'one', fn($n) => $n === 0],
    ['kn fa', 'other', 'one', fn($n) => $n <= 1],
    // CLDR: 1 is "one" in these; the rules give them no plural.
    ['tr az hu ka', 'other', 'one', fn($n) => $n === 1],
    // CLDR: 21, 31, ... 101 are "one" in Icelandic (not 11, 111).
    ['is', 'other', 'one', fn($n) => $n % 10 === 1 && $n % 100 !== 11],
    // Cornish has five categories in CLDR; the rule here is one/two/other.
    ['kw', 'other', '*', null],
    // CLDR names "many" what the Polish rule calls "other" (0, 5-21, 25-31, ...).
    ['pl', 'other', 'many', null],
];

$counts = array_merge(range(0, 1200), [10000, 10001, 10002, 10011, 10022, 1000000, 1000001, 2000000, 10000000, 2147483647]);
$used = array_fill(0, count($differences), 0);
$unexplained = 0;
foreach ($codes as $code) {
    $icu = new MessageFormatter($code, '{n, plural, zero{zero} one{one} two{two} few{few} many{many} other{other}}');
    $rule = $t->rule($code);
    foreach ($counts as $n) {
        $theirs = $icu->format(['n' => $n]);
        $ours = $rule->getCategory($n);
        if ($theirs === $ours) continue;
        foreach ($differences as $i => [$list, $o, $c, $where]) {
            if (in_array($code, explode(' ', $list), true) && $o === $ours && ($c === '*' || $c === $theirs) && (!$where || $where($n))) {
                $used[$i]++;
                continue 2;
            }
        }
        if (++$unexplained <= 20) echo "$code $n: ", get_class($rule), " says $ours, ICU says $theirs\n";
    }
}
foreach ($used as $i => $hits) if (!$hits) echo "difference listed but not seen: ", json_encode($differences[$i][0]), "\n";
echo count($codes), " codes, $unexplained unexplained differences\n";
?>
--EXPECT--
161 codes, 0 unexplained differences
