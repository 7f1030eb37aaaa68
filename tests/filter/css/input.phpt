--TEST--
Qon\Filter\Css: every byte value, unterminated input and a text of several megabytes
--FILE--
<?php
$css = new Qon\Filter\Css;

// All byte values but "*" and "/": inside parentheses CSS drops only the NUL.
$bytes = "";
for ($i = 0; $i < 256; $i++) if ($i !== 0x2A && $i !== 0x2F) $bytes .= chr($i);
$out = $css->sanitize("a{b:($bytes)}");
var_dump(strlen($out) === strlen($bytes) + 7 - 1, str_contains($out, "\0"));

// Unterminated constructs at the very end of the text.
foreach (["a{b:c", "@media", "a{b:(c", "/*", "a{content:'x"] as $in) echo json_encode($css->sanitize($in)), "\n";

// Several megabytes in one call.
$n = 200000;
var_dump($css->sanitize(str_repeat("a {\n  color: red;\n}\n", $n)) === str_repeat("a{color: red;}", $n));
?>
--EXPECT--
bool(true)
bool(false)
"a{b:c"
"@media"
"a{b:(c"
""
"a{content:'x"
bool(true)
