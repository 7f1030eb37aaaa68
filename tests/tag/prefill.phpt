--TEST--
Qon\Tag: form values come from POST first, then from set values, and fill values, checked states and text areas
--FILE--
<?php
new Qon\Di;
$t = new Qon\Tag;
$_POST = [];

echo "-- look-ups and setters\n";
var_dump($t->hasValue("a"), $t->getValue("a"), $t->getValues());
$t->setValue("a", 1)->setValue("n", null)->setValue("5", "five");
var_dump($t->hasValue("a"), $t->getValue("a"), $t->hasValue("n"), $t->getValue("n"), $t->getValue(5));
foreach ([[1], new stdClass] as $bad) {
    try { $t->setValue("b", $bad); } catch (Qon\Exception $e) { echo $e->getMessage(), "\n"; }
}
var_dump(array_keys($t->getValues()));
$_POST = ["a" => ""];
var_dump($t->hasValue("a"), $t->getValue("a"));   // POST wins even when empty
$_POST = [];
$t->setValues(["a" => 1])->setValues(["b" => 2], true);
echo json_encode($t->getValues()), "\n";
$t->setValues(["a" => 3]);
echo json_encode($t->getValues()), "\n";
$t->setValues(["a"])->setValues(["x", "y"], true);
echo json_encode($t->getValues()), "\n";
$fresh = new Qon\Tag;
$fresh->setValues([3 => "keep", "k" => "v"], true);
echo json_encode($fresh->getValues()), "\n";

echo "-- pre-fill in prepareTag\n";
$t->setValues([]);
$_POST = ["q" => "x\"<", "pw" => "secret", "agree" => "1", "no" => "0", "body" => "x<y", "tags" => ["a", "b"]];
echo $t->prepareTag("input", ["name" => "q", "class" => "c"]), "\n";
echo $t->prepareTag("input", ["type" => "password", "name" => "pw", "value" => "given"]), "\n";
echo $t->passwordField(["pw"]), "\n";
echo $t->prepareTag("input", ["type" => "checkbox", "name" => "agree", "value" => 1]), "\n";
echo $t->prepareTag("input", ["type" => "checkbox", "name" => "no", "value" => 1, "checked" => "yes"]), "\n";
echo $t->prepareTag("input", ["type" => "radio", "name" => "agree"]), "\n";            // no value: never checked
echo $t->prepareTag("input", ["type" => "CHECKBOX", "name" => "agree", "value" => 1]), "\n";
echo $t->prepareTag("input", ["type" => null, "name" => "q"]), "\n";
$t->setValue("held", null);
echo $t->prepareTag("input", ["name" => "held", "value" => "given"]), "\n";      // a null pre-fill drops the value
echo $t->checkField(["agree", "1"]), $t->radioField(["agree", "2"]), "\n";
echo @$t->textField(["tags"]), "\n";                                           // an array posted under a scalar field

echo "-- text areas\n";
echo $t->tagHtml("textarea", ["name" => "body"], [], ["content"], "content", true), "\n";
echo $t->tagHtml("TEXTAREA", ["name" => "body"], [], ["content"], "content", true), "\n";
echo $t->tagHtml("textarea", ["name" => "body"], [], ["content"], null, true), "\n";
echo $t->textArea(["body", "Hello"]), " ", $t->textArea(["other", "<b>Hello</b>"]), "\n";
$t->setEscape(false);
echo $t->textArea(["body"]), "\n";
$t->setEscape(true);

echo "-- names that are no strings\n";
$_POST = [];
$t->setValues(["" => "empty name", 7 => "seven"]);
echo $t->prepareTag("input", ["name" => null]), "\n";
echo $t->prepareTag("input", ["name" => 7]), "\n";
try { $t->prepareTag("input", ["name" => ["x"]]); } catch (TypeError $e) { echo $e->getMessage(), "\n"; }
class Named { function __toString(): string { return "seven"; } }
$t->setValues(["seven" => 7]);
echo $t->prepareTag("input", ["name" => new Named]), "\n";
?>
--EXPECT--
-- look-ups and setters
bool(false)
NULL
NULL
bool(true)
int(1)
bool(true)
NULL
string(4) "five"
Only scalar values can be assigned to UI components
Only scalar values can be assigned to UI components
array(3) {
  [0]=>
  string(1) "a"
  [1]=>
  string(1) "n"
  [2]=>
  int(5)
}
bool(true)
string(0) ""
{"a":1,"b":2}
{"a":3}
["a","x","y"]
{"3":"keep","k":"v"}
-- pre-fill in prepareTag
<input name="q" class="c" value="x&quot;&lt;">
<input type="password" name="pw" value="given">
<input type="password" id="pw" name="pw">
<input type="checkbox" name="agree" value="1" checked="checked">
<input type="checkbox" name="no" value="1" checked="yes">
<input type="radio" name="agree">
<input type="CHECKBOX" name="agree" value="1">
<input name="q" value="x&quot;&lt;">
<input name="held">
<input type="checkbox" id="agree" name="agree" value="1" checked="checked"><input type="radio" id="agree" name="agree" value="2">
<input type="text" id="tags" name="tags" value="Array">
-- text areas
<textarea name="body" value="x&lt;y">x&lt;y</textarea>
<TEXTAREA name="body" value="x&lt;y"></TEXTAREA>
<textarea name="body" value="x&lt;y"></textarea>
<textarea id="body" name="body">x&lt;y</textarea> <textarea id="other" name="other"><b>Hello</b></textarea>
<textarea id="body" name="body">x<y</textarea>
-- names that are no strings
<input value="empty name">
<input name="7" value="seven">
Qon\Tag::hasValue(): Argument #1 ($name) must be of type string, array given
<input name="seven" value="7">
