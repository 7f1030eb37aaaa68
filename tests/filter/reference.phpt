--TEST--
Qon\Filter: the character-class sanitisers agree with the engine's filter_var and preg_replace on every byte, runs of repeats and on random texts
--INI--
pcre.jit=0
--FILE--
<?php
$f = new Qon\Filter;
$numeric = function (string $t, bool $float) {
    $ok = $float ? preg_match('/^[+-]?(\d+\.?\d*|\.\d+)$/', $t) : preg_match('/^[+-]?\d+$/', $t);
    return $ok ? ($float ? (float) $t : (int) $t) : ($float ? 0.0 : 0);
};
$reference = [
    "alnum" => fn($v) => preg_replace("/[^a-z0-9]/i", "", $v),
    "alpha" => fn($v) => preg_replace("/[^a-z]/i", "", $v),
    "email" => fn($v) => filter_var($v, 517),
    "bool" => fn($v) => filter_var($v, 258),
    "int" => fn($v) => $numeric(filter_var($v, 519), false),
    "float" => fn($v) => $numeric(filter_var($v, 520, 4096), true),
    "repeats" => fn($v) => preg_replace(["/[ ]{2,}/", "/((\r\n|\n\r|\n|\r){3,})/", "~(.?)\\1{3,}~"], [" ", PHP_EOL . PHP_EOL, "$1$1$1"], $v),
    "human" => fn($v) => ucfirst(trim(str_replace("_", " ", strtolower(preg_replace("/(?<=\w)(?=[A-Z])/", " $1", $v))))),
];
mt_srand(7);
$texts = [];
for ($i = 0; $i < 256; $i++) $texts[] = chr($i);
for ($i = 0; $i < 256; $i++) $texts[] = "a" . chr($i) . "B";
$alphabet = " \t\n+-.,_0123456789aAbBzZyeE@!#()[]<>\"'\x00\x80\xC3\xA9\xFF";
for ($i = 0; $i < 3000; $i++) {
    $t = "";
    for ($n = mt_rand(0, 12); $n > 0; $n--) $t .= $alphabet[mt_rand(0, strlen($alphabet) - 1)];
    $texts[] = $t;
}
$runs = " \r\n\r\naaaaab";
for ($i = 0; $i < 3000; $i++) {
    $t = "";
    for ($n = mt_rand(0, 16); $n > 0; $n--) $t .= $runs[mt_rand(0, strlen($runs) - 1)];
    $texts[] = $t;
}
foreach (["yes", " TRUE ", "On", "1", "off", "\vyes\r\n", "y", "true1"] as $t) $texts[] = $t;
$bad = 0;
foreach ($reference as $name => $fn) {
    foreach ($texts as $t) {
        if ($f->sanitize($t, $name) !== $fn($t)) {
            if ($bad++ < 10) echo "$name ", json_encode($t), ": ", var_export($f->sanitize($t, $name), true), " expected ", var_export($fn($t), true), "\n";
        }
    }
}
echo "mismatches: $bad\n";
?>
--EXPECT--
mismatches: 0
