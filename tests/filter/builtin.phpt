--TEST--
Qon\Filter: every built-in sanitiser name on its typical inputs
--FILE--
<?php
$f = new Qon\Filter;
$cases = [
    ["int", "abc12def"], ["int", "-7"], ["integer", "3.9"], ["int", "12-3"], ["int", ""], ["int", 4.5],
    ["int", "+5"], ["int", "-"], ["int", "99999999999999999999"], ["int", "-99999999999999999999"],
    ["float", "12.50 EUR"], ["float", "1.2.3"], ["float", "1e3"], ["float", "."], ["float", "-.5"], ["float", "5-"],
    ["bool", "Yes"], ["boolean", " on "], ["bool", "1"], ["bool", "TRUE\n"], ["bool", "no"], ["bool", "0"],
    ["bool", "maybe"], ["bool", ""], ["bool", null], ["bool", true], ["bool", "yes\0"],
    ["human", "someValue_name"], ["human", "user_name"], ["human", " _helloWorldABC_ "], ["human", "Ünder_x"],
    ["camelize", "user_list"], ["uncamelize", "SomeName"],
    ["alnum", "a-B_c!1 é"], ["alpha", "a-B_c!1 é"], ["email", "john (doe)@exa mple.com<>"],
    ["string", "<b>x\"y'</b>"],
    ["repeats", "a   b\t\tc"], ["strip_repeats", "aaaaa|aaa|bbbb"], ["repeats", "1\n\n\n\n2\r\n\r\n3\n\n4"],
    ["e", "'\"<&>"], ["escape", "&amp;"], ["strip_special", "\xC3\xA9"],
    ["unescape", "&apos;&quot;&lt;&amp;&gt;"], ["unstrip_special", "&amp;amp;"],
    ["cssmin", "a {\n  color : red;\n}\n"], ["jsmin", "var a = 1; // c\n"],
];
foreach ($cases as [$name, $value]) {
    $j = fn($v) => json_encode($v, JSON_PRESERVE_ZERO_FRACTION | JSON_UNESCAPED_SLASHES);
    echo str_pad($name, 16), $j($value), " => ", $j($f->sanitize($value, $name)), "\n";
}
// lower/upper use the multibyte functions only where they exist.
$mb = function_exists("mb_strtolower");
var_dump($f->sanitize("ÄbC", "lower") === ($mb ? "äbc" : "Äbc"), $f->sanitize("äbC", "upper") === ($mb ? "ÄBC" : "äBC"));
?>
--EXPECT--
int             "abc12def" => 12
int             "-7" => -7
integer         "3.9" => 39
int             "12-3" => 0
int             "" => 0
int             4.5 => 45
int             "+5" => 5
int             "-" => 0
int             "99999999999999999999" => 9223372036854775807
int             "-99999999999999999999" => -9223372036854775808
float           "12.50 EUR" => 12.5
float           "1.2.3" => 0.0
float           "1e3" => 13.0
float           "." => 0.0
float           "-.5" => -0.5
float           "5-" => 0.0
bool            "Yes" => true
boolean         " on " => true
bool            "1" => true
bool            "TRUE\n" => true
bool            "no" => false
bool            "0" => false
bool            "maybe" => false
bool            "" => false
bool            null => false
bool            true => true
bool            "yes\u0000" => false
human           "someValue_name" => "Some value name"
human           "user_name" => "User name"
human           " _helloWorldABC_ " => "Hello world a b c"
human           "\u00dcnder_x" => "\u00dcnder x"
camelize        "user_list" => "UserList"
uncamelize      "SomeName" => "some_name"
alnum           "a-B_c!1 \u00e9" => "aBc1"
alpha           "a-B_c!1 \u00e9" => "aBc"
email           "john (doe)@exa mple.com<>" => "johndoe@example.com"
string          "<b>x\"y'</b>" => "x&#34;y&#39;"
repeats         "a   b\t\tc" => "a b\t\tc"
strip_repeats   "aaaaa|aaa|bbbb" => "aaa|aaa|bbb"
repeats         "1\n\n\n\n2\r\n\r\n3\n\n4" => "1\n\n2\n\n3\n\n4"
e               "'\"<&>" => "&apos;&quot;&lt;&amp;&gt;"
escape          "&amp;" => "&amp;amp;"
strip_special   "\u00e9" => "\u00e9"
unescape        "&apos;&quot;&lt;&amp;&gt;" => "'\"<&>"
unstrip_special "&amp;amp;" => "&amp;"
cssmin          "a {\n  color : red;\n}\n" => "a{color : red;}"
jsmin           "var a = 1; // c\n" => "\nvar a=1;"
bool(true)
bool(true)
