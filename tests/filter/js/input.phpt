--TEST--
Qon\Filter\Js: every byte value, unterminated input and a text of several megabytes
--FILE--
<?php
$js = new Qon\Filter\Js;

// All byte values but "*" and "/": the script minifier copies a quoted run of
// them (after turning controls into spaces) or reports the line feed inside it.
$bytes = "";
for ($i = 0; $i < 256; $i++) if ($i !== 0x2A && $i !== 0x2F) $bytes .= chr($i);
try { $js->sanitize("s = '" . $bytes . "';"); } catch (Qon\Exception $e) { echo $e->getMessage(), "\n"; }
var_dump(strlen($js->getOutput()) > 0);
var_dump($js->sanitize("s = '\x00\x7F\x80\xFF';") === "\ns=' \x7F\x80\xFF';");

// Unterminated constructs at the very end of the text.
foreach (["'", "\"abc\\", "x = /", "x = /[", "x = /\\", "/*", "a /* *", "// only"] as $in) {
    try { echo json_encode($js->sanitize($in)), "\n"; } catch (Qon\Exception $e) { echo json_encode($in), ": ", $e->getMessage(), "\n"; }
}

// Several megabytes in one call.
$n = 200000;
var_dump($js->sanitize(str_repeat("var a = 1; // one\n", $n)) === "\n" . str_repeat("var a=1;", $n));
?>
--EXPECT--
Unterminated string literal.
bool(true)
bool(true)
"'": Unterminated string literal.
"\"abc\\": Unterminated string literal.
"x = \/": Unterminated regular expression literal.
"x = \/[": Unterminated regular expression set in regex literal.
"x = \/\\": Unterminated regular expression literal.
"\/*": Unterminated comment.
"a \/* *": Unterminated comment.
""
bool(true)
