--TEST--
Qon\Filter: binary bytes and texts of several megabytes through every sanitiser
--FILE--
<?php
$f = new Qon\Filter;
$names = ["camelize", "uncamelize", "human", "lower", "upper", "alnum", "alpha", "email", "bool", "float",
          "int", "string", "repeats", "e", "unescape", "cssmin"];
$bytes = "";
for ($i = 0; $i < 256; $i++) $bytes .= chr($i);
$big = str_repeat("Ab_1 \n\n\n\n" . $bytes . "&amp;<x>    ", 20000);   // about 5.4 MB
foreach ($names as $name) {
    $small = $f->sanitize($bytes, $name);
    $large = $f->sanitize($big, $name);
    echo str_pad($name, 11), gettype($small), " ", gettype($large), is_string($large) ? " " . (strlen($large) > 0 ? "filled" : "empty") : "", "\n";
}
// The script minifier reports the control bytes inside a literal instead of reading past the text.
try { $f->sanitize("'" . $bytes, "jsmin"); } catch (Qon\Exception $e) { echo $e->getMessage(), "\n"; }
var_dump($f->sanitize(str_repeat("9", 1000000), "int"), $f->sanitize(str_repeat("1", 400) . ".5", "float") > 1e300);
var_dump(strlen($f->sanitize(str_repeat("x", 3000000), "repeats")));
?>
--EXPECT--
camelize   string string filled
uncamelize string string filled
human      string string filled
lower      string string filled
upper      string string filled
alnum      string string filled
alpha      string string filled
email      string string filled
bool       boolean boolean
float      double double
int        integer integer
string     string string filled
repeats    string string filled
e          string string empty
unescape   string string filled
cssmin     string string filled
Unterminated string literal.
int(9223372036854775807)
bool(true)
int(3)
