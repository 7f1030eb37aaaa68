--TEST--
Qon\I18n::pluralRules: the rule class of every language code
--FILE--
<?php
class Rules extends Qon\I18n { public function rule($code) { return $this->pluralRules($code); } }
$t = new Rules();
$codes = [
    'Czech' => 'cs sk', 'Balkan' => 'ru sr uk sh be hr bs', 'French' => 'fr ff kab', 'Romanian' => 'mo ro',
    'Zero' => 'hi ln mg ak tl am bh wa ti guw fil nso',
    'One' => 'en ny nr no om os ps pa nn or nl lg lb ky ml mr ne nd nb pt rm ts tn tk ur vo zu xh ve te ta sq so sn ss st '
           . 'sw sv ku mn et eo el eu fi fy fo ee dv bg af bn ca de da gl es it is ks ha kk kl gu brx mas teo chr cgg tig '
           . 'wae xog ast vun bem syr bez asa rof ksb rwk haw pap gsw fur saq seh nyn kcg ssy kaj jmc nah ckb',
    'Two' => 'se kw iu smn sms smj sma naq smi',
    'None' => 'my sg ms lo kn ko th to yo zh wo vi tr az km id ig fa dz bm bo ii hu ka jv ja kde ses sah kea',
    'Polish' => 'pl', 'Arabic' => 'ar',
];
$wrong = 0;
$all = [];
foreach ($codes as $class => $list) {
    foreach (explode(' ', $list) as $code) {
        $all[] = $code;
        $rule = $t->rule($code);
        if (get_class($rule) !== "Qon\\I18n\\Plural\\$class") { echo "$code: ", get_class($rule), "\n"; $wrong++; }
    }
}
echo count($all), ' codes, ', count(array_unique($all)), ' distinct, ', $wrong, " wrong\n";
var_dump($t->rule('en') !== $t->rule('en'));  // a new object every time

new Qon\Di();
foreach (['EN', 'en-gb', '', 'xx', ' en', "en\0", 12] as $code) {
    try { $t->rule($code); echo "no error\n"; }
    catch (Qon\Exception $e) { echo json_encode($e->getMessage()), "\n"; }
}
// The message goes through the container's translator, like every framework error.
class Shouting extends Qon\I18n { public function translate(string $str, ?array $values = null, $context = null, ?string $lang = null): string { return strtoupper($str); } }
Qon\Di::fetch()->set('i18n', new Shouting());
try { $t->rule('zz'); } catch (Qon\Exception $e) { echo $e->getMessage(), "\n"; }
?>
--EXPECT--
161 codes, 161 distinct, 0 wrong
bool(true)
"Unknown language code: EN"
"Unknown language code: en-gb"
"Unknown language code: "
"Unknown language code: xx"
"Unknown language code:  en"
"Unknown language code: en\u0000"
"Unknown language code: 12"
UNKNOWN LANGUAGE CODE: ZZ
