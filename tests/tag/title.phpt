--TEST--
Qon\Tag::friendlyTitle: slugs of ASCII letters, digits and the separator; replacements; the locale is put back
--INI--
pcre.jit=0
--FILE--
<?php
new Qon\Di;
$t = new Qon\Tag;
setlocale(LC_ALL, "C");
$before = setlocale(LC_ALL, "0");
$cases = [
    ["Hello World!"],
    [" Foo -- Bar__Baz "],
    ["Foo Bar", "_"],
    ["Foo Bar", "-", false],
    ["a/b|c+d"],
    ["x++ & y#"],
    ["Tom & Jerry.com", "-", true, ["&", "."]],
    ["Tom & Jerry.com"],
    ["Ab.Cd", "-", true, "."],
    ["a,b;c", "-", true, [[",", ";"]]],
    ["a1b", "-", true, [1, ""]],
    ["!!!"],
    ["Foo Bar", "--"],
    ["-Foo Bar-", "--"],
    ["Foo Bar", "a..c"],
    ["<script>alert(1)</script>"],
    ["nul\0byte"],
    ["bad \xff\xfe utf8"],
    ["x", "-", true, null], ["x", "-", true, false], ["x", "-", true, ""], ["x", "-", true, "0"], ["x", "-", true, []],
];
foreach ($cases as $args) echo json_encode($args, JSON_INVALID_UTF8_SUBSTITUTE), " => ", json_encode($t->friendlyTitle(...$args)), "\n";
// The transliteration depends on the platform's locales and iconv: é is
// e with en_US.UTF-8, and dropped without it.
var_dump(in_array($t->friendlyTitle("Café au lait"), ["cafe-au-lait", "caf-au-lait"], true));
foreach ([true, 5, new stdClass] as $bad) {
    try { $t->friendlyTitle("x", "-", true, $bad); } catch (Qon\Exception $e) { echo $e->getMessage(), "\n"; }
}
var_dump(setlocale(LC_ALL, "0") === $before);
try { $t->friendlyTitle(["x"]); } catch (TypeError $e) { echo $e->getMessage(), "\n"; }
?>
--EXPECT--
["Hello World!"] => "hello-world"
[" Foo -- Bar__Baz "] => "foo-bar-baz"
["Foo Bar","_"] => "foo_bar"
["Foo Bar","-",false] => "Foo-Bar"
["a\/b|c+d"] => "a-b-c-d"
["x++ & y#"] => "x-y"
["Tom & Jerry.com","-",true,["&","."]] => "tom-jerry-com"
["Tom & Jerry.com"] => "tom-jerrycom"
["Ab.Cd","-",true,"."] => "ab-cd"
["a,b;c","-",true,[[",",";"]]] => "a-b-c"
["a1b","-",true,[1,""]] => "a-b"
["!!!"] => ""
["Foo Bar","--"] => "foo--bar"
["-Foo Bar-","--"] => "foo--bar"
["Foo Bar","a..c"] => "fooa..cbar"
["<script>alert(1)<\/script>"] => "scriptalert1-script"
["nul\u0000byte"] => "nulbyte"
["bad \ufffd\ufffd utf8"] => ""
["x","-",true,null] => "x"
["x","-",true,false] => "x"
["x","-",true,""] => "x"
["x","-",true,"0"] => "x"
["x","-",true,[]] => "x"
bool(true)
Parameter replace must be an array or a string
Parameter replace must be an array or a string
Parameter replace must be an array or a string
bool(true)
Qon\Tag::friendlyTitle(): Argument #1 ($text) must be of type string, array given
