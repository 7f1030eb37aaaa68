--TEST--
Qon\Mvc\Route\Parser\Std agrees with FastRoute 1.3's parser on random patterns (variants and error texts)
--SKIPIF--
<?php if (!is_file("/usr/share/php/FastRoute/autoload.php")) echo "skip php-nikic-fast-route is missing"; ?>
--INI--
; valgrind cannot follow the code that PCRE compiles just in time
pcre.jit=0
--FILE--
<?php
require "/usr/share/php/FastRoute/autoload.php";
$ours = new Qon\Mvc\Route\Parser\Std;
$reference = new FastRoute\RouteParser\Std;
$outcome = function ($parser, string $pattern) {
    try {
        return json_encode($parser->parse($pattern));
    } catch (Throwable $e) {
        return "error: " . $e->getMessage();
    }
};
// Patterns made of the characters that mean something to the syntax, the
// blanks the placeholder syntax allows, and a few plain ones.
$alphabet = ["{", "}", "[", "]", "a", "1", ":", "/", "-", " ", "\\", "d", "_", "\t", "+"];
mt_srand(12);
$differences = 0;
$errors = 0;
for ($t = 0; $t < 30000; $t++) {
    $pattern = "";
    for ($i = mt_rand(0, 14); $i > 0; $i--) $pattern .= $alphabet[mt_rand(0, count($alphabet) - 1)];
    $a = $outcome($ours, $pattern);
    $b = $outcome($reference, $pattern);
    if (str_starts_with($a, "error")) $errors++;
    if ($a !== $b && $differences++ < 5) echo json_encode($pattern), "\n  qon:       $a\n  reference: $b\n";
}
echo "differences: $differences\n";
var_dump($errors > 1000 && $errors < 29000);
?>
--EXPECT--
differences: 0
bool(true)
