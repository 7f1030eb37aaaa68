--TEST--
Qon\Tag::select: options and groups, selected by the pre-fill value (loosely), multiple for array values
--INI--
pcre.jit=0
--FILE--
<?php
new Qon\Di;
$t = new Qon\Tag;
$_POST = [];
$countries = ["fr" => "France", "de" => "Germany"];
$show = fn($s) => print(json_encode($s, JSON_UNESCAPED_SLASHES) . "\n");

echo "-- shapes\n";
$show($t->select(["country", $countries]));
$show($t->select(["name" => "country", "options" => $countries, "class" => "c"]));   // no id without position 0
$show($t->select(["s", ["Fruit" => [1 => "Apple", 2 => "Pear"], 3 => "Other", "Empty" => []]]));
$show($t->select(["s", ["a" => "<b>A</b>"], "content" => "replaced"]));
foreach ([null, "", "0", 0, []] as $empty) $show($t->select(["s", $empty, "content" => "<option>given</option>"]));
$show($t->select(["s"]));
$show($t->select(["s", ['q"<' => "quoted", "g<" => [1 => "x"]]]));

echo "-- selection\n";
$opts = [2 => "two", "02x" => "02x", "" => "empty", "0" => "zero", "a" => "A", "c" => "C"];
$cases = ["de string" => "de", "int 2" => 2, "string 02" => "02", "float 2.0" => 2.0, "null" => null, "false" => false,
          "true" => true, "array [a, c]" => ["a", "c"], "empty array" => [], "array with true" => [true],
          "array of arrays" => [["a"]]];
foreach ($cases as $label => $v) {
    $t->setValues(["s" => $v]);
    $html = $t->select(["s", $opts]);
    preg_match_all('/<option value="([^"]*)" selected/', $html, $m);
    echo str_pad($label, 16), " multiple=", (int)str_contains($html, 'multiple="multiple"'), " selected=", json_encode($m[1]), "\n";
}
$t->setValues([]);
$_POST = ["s" => ["fr"], "g" => "2"];
$show($t->select(["s", $countries]));
$show($t->select(["g", ["Fruit" => [1 => "Apple", 2 => "Pear"], 3 => "Other"]]));
$_POST = [];
$p = ["s", $countries];
$t->setValues(["s" => ["fr"]]);
$t->select($p);
$show($p);   // the caller's array gains neither multiple nor content

echo "-- not iterable\n";
foreach (["abc", 5, true, new Qon\Arr(["a" => 1])] as $bad) {
    try { $t->select(["s", $bad]); } catch (Exception $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
}
$show($t->select(["s", new ArrayIterator(["x" => "X", "y" => "Y"])]));
set_error_handler(function ($no, $str) { echo "warning: $str\n"; return true; });
$show($t->select(["s", ["G" => [1 => ["nested"]]]]));
restore_error_handler();

echo "-- escaping off\n";
$t->setEscape(false);
$show($t->select(["s", ['q"' => "Q"]]));
?>
--EXPECT--
-- shapes
"<select id=\"country\" name=\"country\">\n<option value=\"fr\">France</option>\n<option value=\"de\">Germany</option>\n</select>\n"
"<select name=\"country\" class=\"c\">\n<option value=\"fr\">France</option>\n<option value=\"de\">Germany</option>\n</select>\n"
"<select id=\"s\" name=\"s\">\n<optgroup label=\"Fruit\">\n<option value=\"1\">Apple</option>\n<option value=\"2\">Pear</option>\n</optgroup>\n<option value=\"3\">Other</option>\n<optgroup label=\"Empty\">\n\n</optgroup>\n</select>\n"
"<select id=\"s\" name=\"s\">\n<option value=\"a\"><b>A</b></option>\n</select>\n"
"<select id=\"s\" name=\"s\">\n<option>given</option>\n</select>\n"
"<select id=\"s\" name=\"s\">\n<option>given</option>\n</select>\n"
"<select id=\"s\" name=\"s\">\n<option>given</option>\n</select>\n"
"<select id=\"s\" name=\"s\">\n<option>given</option>\n</select>\n"
"<select id=\"s\" name=\"s\">\n<option>given</option>\n</select>\n"
"<select id=\"s\" name=\"s\">\n\n</select>\n"
"<select id=\"s\" name=\"s\">\n<option value=\"q&quot;&lt;\">quoted</option>\n<optgroup label=\"g&lt;\">\n<option value=\"1\">x</option>\n</optgroup>\n</select>\n"
-- selection
de string        multiple=0 selected=[]
int 2            multiple=0 selected=["2"]
string 02        multiple=0 selected=["2"]
float 2.0        multiple=0 selected=["2"]
null             multiple=0 selected=[]
false            multiple=0 selected=[""]
true             multiple=0 selected=[]
array [a, c]     multiple=1 selected=["a","c"]
empty array      multiple=1 selected=[]
array with true  multiple=1 selected=["2","02x","a","c"]
array of arrays  multiple=1 selected=[]
"<select id=\"s\" name=\"s\" multiple=\"multiple\">\n<option value=\"fr\" selected=\"selected\">France</option>\n<option value=\"de\">Germany</option>\n</select>\n"
"<select id=\"g\" name=\"g\">\n<optgroup label=\"Fruit\">\n<option value=\"1\">Apple</option>\n<option value=\"2\" selected=\"selected\">Pear</option>\n</optgroup>\n<option value=\"3\">Other</option>\n</select>\n"
["s",{"fr":"France","de":"Germany"}]
-- not iterable
Exception: The argument is not initialized or iterable()
Exception: The argument is not initialized or iterable()
Exception: The argument is not initialized or iterable()
Exception: The argument is not initialized or iterable()
"<select id=\"s\" name=\"s\" multiple=\"multiple\">\n<option value=\"x\">X</option>\n<option value=\"y\">Y</option>\n</select>\n"
warning: Array to string conversion
"<select id=\"s\" name=\"s\" multiple=\"multiple\">\n<optgroup label=\"G\">\n<option value=\"1\">Array</option>\n</optgroup>\n</select>\n"
-- escaping off
"<select id=\"s\" name=\"s\" multiple=\"multiple\">\n<option value=\"q\"\">Q</option>\n</select>\n"
