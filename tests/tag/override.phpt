--TEST--
Qon\Tag: element methods reach input, a, tagHtml, prepareTag, endTag, hasValue and getValue by name; a custom escape filter is used
--FILE--
<?php
$di = new Qon\Di;
class LoggingTag extends Qon\Tag {
    public function tagHtml(string $name, array $parameters = [], array $defaultParams = [], array $skip = [], ?string $content = null, bool $close = false, bool $eol = false, bool $single = false) {
        echo "tagHtml($name, ", json_encode($parameters), ", ", json_encode($defaultParams), ", ", json_encode($skip), ", ",
            json_encode($content), ", ", json_encode([$close, $eol, $single]), ")\n";
        return parent::tagHtml($name, $parameters, $defaultParams, $skip, $content, $close, $eol, $single);
    }
    public function prepareTag(string $name, array $attributes, array $skip = [], bool $single = false) {
        return "[" . parent::prepareTag($name, $attributes, $skip, $single) . "]";
    }
    public function endTag(string $name, bool $eol = true) { return "(/$name)"; }
    public function hasValue(string $name) { echo "hasValue($name)\n"; return $name === "q"; }
    public function getValue(string $name) { return "held"; }
}
$t = new LoggingTag;
echo $t->textField(["q", "x"]), "\n";
echo $t->textArea(["q"]), "\n";
echo $t->select(["q", ["a" => "A", "held" => "H"]]), "\n";
echo $t->a(["p", "P"]), "\n";
echo $t->endForm(), "\n";

class InputTag extends Qon\Tag {
    public function input(string $type, array $parameters): string { return "input:$type"; }
    public function a(array $parameters): string { return "a:" . $parameters[0]; }
    public function img(array $parameters): string { return "img"; }
    public function meta(array $parameters): string { return "meta:" . $parameters[0]; }
}
$i = new InputTag;
echo $i->textField([]), " ", $i->passwordField([]), " ", $i->checkField([]), " ", $i->linkTo(["x"]), " ", $i->image([]), "\n";
// The empty array literal is shared and immutable; linkTo hands it on to the
// override.
class EmptyA extends Qon\Tag { public function a(array $parameters): string { return "a:" . count($parameters); } }
echo (new EmptyA)->linkTo([]), "\n";
$i->addMeta(["m"]);
var_dump($i->getMeta());

echo "-- a custom escape filter and a replaced filter service\n";
$tag = new Qon\Tag;
$di->get("filter")->add("escape", fn($v) => strtoupper($v));
echo $tag->textField(["q", "<x>"]), "\n";
class Upper { function sanitize($v, $f) { return "[$f:" . json_encode($v) . "]"; } }
$di->set("filter", new Upper);
echo $tag->prepareTag("i", ["a" => 1, "b" => true, "c" => "s"]), "\n";
?>
--EXPECT--
tagHtml(input, ["q","x"], {"id":0,"name":0,"value":1,"type":"text"}, [], null, [false,false,true])
hasValue(q)
[<input type="text" id="q" name="q" value="held">]
tagHtml(textarea, ["q"], {"id":0,"name":0,"content":1}, ["content","value"], "content", [true,false,false])
hasValue(q)
hasValue(q)
[<textarea id="q" name="q">]held(/textarea)
hasValue(q)
tagHtml(option, {"value":"a","content":"A"}, [], ["content"], "content", [true,false,false])
tagHtml(option, {"value":"held","selected":"selected","content":"H"}, [], ["content"], "content", [true,false,false])
tagHtml(select, {"0":"q","1":{"a":"A","held":"H"},"content":"[<option value=\"a\">]A(\/option)\n[<option value=\"held\" selected=\"selected\">]H(\/option)"}, {"id":0,"name":0,"options":1}, ["content","options","value"], "content", [true,true,false])
hasValue(q)
[<select id="q" name="q">]
[<option value="a">]A(/option)
[<option value="held" selected="selected">]H(/option)
(/select)
tagHtml(a, {"0":"p","1":"P","href":"\/p"}, {"href":0,"text":1,"title":2}, ["text","local","query"], "text", [true,false,false])
[<a href="/p">]P(/a)
(/form)
input:text input:password input:checkbox a:x img
a:0
array(1) {
  [0]=>
  string(6) "meta:m"
}
-- a custom escape filter and a replaced filter service
<input type="TEXT" id="Q" name="Q" value="<X>">
<i a="[escape:1]" b="[escape:true]" c="[escape:"s"]">
