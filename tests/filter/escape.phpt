--TEST--
Qon\Filter: "e", "escape" and "unescape" give exactly htmlspecialchars(_decode) with ENT_QUOTES | ENT_HTML5, whatever the charset and value
--FILE--
<?php
$f = new Qon\Filter;
$values = ["'\"<&>", "&amp;&#039;", "caf\xC3\xA9", "bad \xC3(", "caf\xE9 <b>", "", 12, 1.5, true, false, null];
$bad = 0;
foreach (["UTF-8", "ISO-8859-1"] as $charset) {
    ini_set("default_charset", $charset);
    foreach ($values as $v) {
        $text = (string) $v;
        $want = htmlspecialchars($text, ENT_QUOTES | ENT_HTML5);
        $back = htmlspecialchars_decode($text, ENT_QUOTES | ENT_HTML5);
        foreach (["e" => $want, "escape" => $want, "strip_special" => $want, "unescape" => $back, "e|unescape" => $text === "" || $want !== "" ? htmlspecialchars_decode($want, ENT_QUOTES | ENT_HTML5) : ""] as $name => $expected) {
            $got = $f->sanitize($v, $name);
            if ($got !== $expected) {
                $bad++;
                echo "$charset $name ", var_export($v, true), ": ", var_export($got, true), " != ", var_export($expected, true), "\n";
            }
        }
    }
}
echo "mismatches: $bad\n";
// An unknown charset warns as htmlspecialchars does.
@ini_set("default_charset", "no-such-charset");
var_dump($f->sanitize("<", "e"));
--EXPECTF--
mismatches: 0

Warning: %s: Charset "no-such-charset" is not supported, assuming UTF-8 in %s on line %d
string(4) "&lt;"
