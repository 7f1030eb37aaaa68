--TEST--
Qon\Tag: tagHtml maps positions and defaults, orders, drops and escapes attributes, and closes elements by doctype
--FILE--
<?php
new Qon\Di;
$t = new Qon\Tag;
$input = ["id" => 0, "name" => 0, "value" => 1, "type" => "text"];
$show = fn($s) => print(json_encode($s) . "\n");

echo "-- element shapes\n";
$show($t->tagHtml("p"));
$show($t->tagHtml("div", ["class" => "a"], [], [], null, true));
$show($t->tagHtml("div", [], [], [], null, true, true));
$show($t->tagHtml("div", ["content" => "x", "class" => "c"], [], ["content"], "content", true, true));
$show($t->tagHtml("b", ["content" => "<i>0</i>"], [], ["content"], "content", true));
$show($t->tagHtml("b", ["0" => "zero"], [], [], "0", true));     // "0" is a content key too
$show($t->tagHtml("b", ["c" => "text"], [], [], "", true));      // "" means no content
$show($t->endTag("p"));
$show($t->endTag("p", false));

echo "-- positions, names and literal defaults\n";
$show($t->tagHtml("input", ["email", "Ann", "class" => "c"], $input, [], null, false, false, true));
$show($t->tagHtml("input", ["email", "id" => false], $input, [], null, false, false, true));
$show($t->tagHtml("input", ["email", "Ann", 7], $input, [], null, false, false, true));
$show($t->tagHtml("input", ["email", "value" => null], $input, [], null, false, false, true));
$show($t->tagHtml("input", ["e", "type" => "search", "data-x" => true, "z" => 0], $input, [], null, false, false, true));
// a literal default removes a same-named entry; numeric specs of other forms
$show($t->tagHtml("x", ["text" => "gone", "keep" => "k"], ["type" => "text"]));
$show($t->tagHtml("x", ["a", "b", "c"], ["p" => "1", "q" => 2.0, "r" => "0"]));
$show($t->tagHtml("x", [5 => "five", "1.5" => "str"], ["p" => 5, "q" => "1.5", "r" => true]));
// the caller's array is not changed
$p = ["email", "Ann"];
$t->tagHtml("input", $p, $input);
$show($p);

echo "-- order, skip, null/false/true\n";
$show($t->prepareTag("i", ["style" => 1, "data-a" => 2, "class" => 3, "value" => 4, "name" => 5, "id" => 6,
    "action" => 7, "href" => 8, "src" => 9, "for" => 10, "type" => 11, "rel" => 12, 0 => "never"]));
$show($t->prepareTag("i", ["a" => null, "b" => false, "c" => true, "d" => 0, "e" => "", "f" => 1.5]));
$show($t->prepareTag("i", ["a" => 1, "b" => 2, "0" => 3], ["a", 0]));

echo "-- escaping on and off\n";
$hostile = "a\"b<c>'&amp;<script>alert(1)</script>";
$show($t->prepareTag("i", ["title" => $hostile, "<a\"" => "name unchanged"]));
$show($t->prepareTag("i", ["nul" => "a\0b", "bad" => "ok\xff\xfe"]));  // invalid UTF-8 escapes to ""
$t->setEscape(false);
$show($t->prepareTag("i", ["title" => $hostile]));
$t->setEscape(true);
$show(@$t->prepareTag("i", ["list" => [1, 2]]));
set_error_handler(function ($no, $str) { echo "warning: $str\n"; return true; });
$t->prepareTag("i", ["list" => [1, 2]]);
restore_error_handler();
try {
    $t->prepareTag("i", ["o" => new stdClass]);
} catch (Error $e) {
    echo get_class($e), ": ", $e->getMessage(), "\n";
}

echo "-- void elements by doctype\n";
foreach ([1, 5, "5", 6, "6", 11, null, 0, 12] as $doc) {
    $t->setDocType($doc);
    echo json_encode($doc), " ", $t->tagHtml("br", [], [], [], null, false, false, true), " ", $t->tagHtml("br"), "\n";
}

echo "-- no container, no filter\n";
$bare = (new ReflectionClass(Qon\Tag::class))->newInstanceWithoutConstructor();
foreach ([fn() => $bare->tagHtml("p", ["class" => "c"]), fn() => $bare->textField(["q"])] as $f) {
    try { $f(); } catch (RuntimeException $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
}
$show($bare->tagHtml("p"));        // no attribute, nothing to escape
$bare->setEscape(false);
$show($bare->tagHtml("p", ["class" => "c"]));
$di = new Qon\Di(["filter" => false]);
$t2 = new Qon\Tag;
$di->set("filter", null);
try { $t2->tagHtml("p", ["class" => "c"]); } catch (RuntimeException $e) { echo $e->getMessage(), "\n"; }
?>
--EXPECT--
-- element shapes
"<p>"
"<div class=\"a\"><\/div>"
"<div>\n\n<\/div>\n"
"<div class=\"c\">\nx\n<\/div>\n"
"<b><i>0<\/i><\/b>"
"<b>zero<\/b>"
"<b c=\"text\"><\/b>"
"<\/p>\n"
"<\/p>"
-- positions, names and literal defaults
"<input type=\"text\" id=\"email\" name=\"email\" value=\"Ann\" class=\"c\">"
"<input type=\"text\" name=\"email\">"
"<input type=\"text\" id=\"email\" name=\"email\" value=\"Ann\">"
"<input type=\"text\" id=\"email\" name=\"email\">"
"<input type=\"search\" id=\"e\" name=\"e\" data-x=\"1\" z=\"0\">"
"<x type=\"text\" keep=\"k\">"
"<x p=\"b\" q=\"c\" r=\"a\">"
"<x p=\"five\" q=\"str\" r=\"1\">"
["email","Ann"]
-- order, skip, null/false/true
"<i rel=\"12\" type=\"11\" for=\"10\" src=\"9\" href=\"8\" action=\"7\" id=\"6\" name=\"5\" value=\"4\" class=\"3\" style=\"1\" data-a=\"2\">"
"<i c=\"1\" d=\"0\" e=\"\" f=\"1.5\">"
"<i b=\"2\">"
-- escaping on and off
"<i title=\"a&quot;b&lt;c&gt;&apos;&amp;amp;&lt;script&gt;alert(1)&lt;\/script&gt;\" <a\"=\"name unchanged\">"
"<i nul=\"a\u0000b\" bad=\"\">"
"<i title=\"a\"b<c>'&amp;<script>alert(1)<\/script>\">"
"<i list=\"Array\">"
warning: Array to string conversion
Error: Object of class stdClass could not be converted to string
-- void elements by doctype
1 <br> <br>
5 <br> <br>
"5" <br> <br>
6 <br /> <br>
"6" <br /> <br>
11 <br /> <br>
null <br> <br>
0 <br> <br>
12 <br /> <br>
-- no container, no filter
RuntimeException: Trying to call method get on a non-object
RuntimeException: Trying to call method get on a non-object
"<p>"
"<p class=\"c\">"
Trying to call method sanitize on a non-object
