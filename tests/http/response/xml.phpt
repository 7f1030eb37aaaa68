--TEST--
Qon\Http\Response::toXml and xmlEncode: mapping of arrays, objects and scalars, options, DOM errors, self-referencing and deep data
--EXTENSIONS--
dom
--FILE--
<?php
new Qon\Di;
$r = new Qon\Http\Response();
$o = new stdClass;
$o->id = 5; $o->active = true; $o->note = null; $o->off = false; $o->tags = ["x"];
$cases = [
    'list under the default root' => [[1, 2], null],
    'nested lists keep the item name' => [["users" => [["name" => "a"], ["name" => "b", "tags" => [["t"]]]]], null],
    'object: attributes and child elements' => [["item" => [$o]], ["root" => "items"]],
    'scalars as text' => [["flag" => false, "yes" => true, "text" => "<a&b>", "f" => 1.5, "n" => null, "address" => [1]], []],
    'true' => [true, null],
    'null' => [null, null],
    'characters XML allows' => [["t" => "tab\t lf\n cr\r del\x7f \u{FFFD} \u{10FFFF} \u{1F600}", "o" => (object)["a" => "\u{E9}\t"]], null],
    'charset and namespace from an ArrayAccess object' => [["a" => "é"], new ArrayObject(["charset" => "ISO-8859-1", "namespace" => "urn:example", "root" => "data"])],
];
foreach ($cases as $name => [$data, $options]) {
    echo "== $name\n";
    var_dump($r->toXml($data, $options) === $r);
    echo $r->getHeader("Content-Type"), "\n", strtr($r->getBody(), ["\xE9" => '\xE9']);
}
var_dump(array_keys($r->getHeaders()));

// xmlEncode on its own: a document with the root "root", or a given
// element filled in place; the response is not touched.
$r->setBody("kept");
$doc = $r->xmlEncode(["k" => "v"]);
echo get_class($doc), " ", $doc->saveXML($doc->documentElement), "\n";
$el = $doc->documentElement->appendChild($doc->createElement("more"));
var_dump($r->xmlEncode([1, 2], "ignored", $el), $r->getBody());
echo $doc->saveXML($doc->documentElement), "\n";

// Names the dom extension refuses, resources and refused data leave the
// header and the body unchanged.
$a = ["x" => 1];
$a["self"] = &$a;
$self = new stdClass;
$self->list = [1, $self];
$deep = "bottom";
for ($i = 0; $i < 600; $i++) $deep = ["a" => $deep];
$bad = [
    'item name "" from root s' => [[1], ["root" => "s"]],
    'key with a blank' => [["a b" => 1], null],
    'root null' => [[], ["root" => null]],
    'resource' => [[STDIN], null],
    'array holding itself' => [$a, null],
    'object holding itself' => [$self, null],
    '600 levels' => [$deep, null],
    // Text XML cannot hold is refused, naming the element (and the attribute).
    'text not UTF-8' => [["ok" => "fine", "bad" => "\xff"], null],
    'a control character' => [["list" => ["a", "b\x01c"]], null],
    'NUL' => [["n" => "a\0b"], null],
    'overlong slash' => [["o" => "\xc0\xaf"], null],
    'a lone surrogate' => [["s" => "\xed\xa0\x80"], null],
    'U+FFFF' => [["f" => "\xef\xbf\xbf"], null],
    'past U+10FFFF' => [["p" => "\xf4\x90\x80\x80"], null],
    'cut short' => [["c" => "\xe2\x82"], null],
    'an attribute value' => [["item" => (object)["id" => 1, "note" => "x\x1fy"]], null],
];
$r->toXml("before");
foreach ($bad as $name => [$data, $options]) {
    try {
        $r->toXml($data, $options);
        echo "$name: no error\n";
    } catch (Throwable $e) {
        echo "$name: ", get_class($e), ": ", $e->getMessage(), "\n";
    }
}
var_dump($r->getHeader("Content-Type"), strlen($r->getBody()));
// Refused data is released unmarked: it can be encoded again, and the
// same array once its cycle is cut.
unset($a["self"]);
echo $r->toXml($a)->getBody();
$deep = "bottom";
for ($i = 0; $i < 500; $i++) $deep = ["a" => $deep];
var_dump(substr_count($r->toXml($deep)->getBody(), "<a>"));

// A subclass's xmlEncode is used for every level.
class Upper extends Qon\Http\Response {
    public function xmlEncode($data, ?string $root = "root", ?DOMElement $domNode = null) {
        return parent::xmlEncode(is_string($data) ? strtoupper($data) : $data, $root, $domNode);
    }
}
echo (new Upper)->toXml(["a" => ["b" => "deep"], "c" => "top"])->getBody();

// Without the dom extension the document cannot be made.
echo shell_exec(escapeshellarg(PHP_BINARY) . ' -n -d display_errors=1 -d log_errors=0 -d extension=' . escapeshellarg(getenv('QON_SO'))
    . ' -r ' . escapeshellarg('(new Qon\Http\Response)->toXml([1]); echo "not reached";') . ' 2>&1');
?>
--EXPECT--
== list under the default root
bool(true)
application/xml;charset=utf-8
<?xml version="1.0" encoding="utf-8"?>
<result>
  <result i="0">1</result>
  <result i="1">2</result>
</result>
== nested lists keep the item name
bool(true)
application/xml;charset=utf-8
<?xml version="1.0" encoding="utf-8"?>
<result>
  <users>
    <user i="0">
      <name>a</name>
    </user>
    <user i="1">
      <name>b</name>
      <tags>
        <tag i="0">
          <tag i="0">t</tag>
        </tag>
      </tags>
    </user>
  </users>
</result>
== object: attributes and child elements
bool(true)
application/xml;charset=utf-8
<?xml version="1.0" encoding="utf-8"?>
<items>
  <item>
    <item i="0" __is__="obj" id="5" active="1" note="" off="">
      <tags>
        <tag i="0">x</tag>
      </tags>
    </item>
  </item>
</items>
== scalars as text
bool(true)
application/xml;charset=utf-8
<?xml version="1.0" encoding="utf-8"?>
<result>
  <flag>false</flag>
  <yes>true</yes>
  <text>&lt;a&amp;b&gt;</text>
  <f>1.5</f>
  <n></n>
  <address>
    <addre i="0">1</addre>
  </address>
</result>
== true
bool(true)
application/xml;charset=utf-8
<?xml version="1.0" encoding="utf-8"?>
<result>true</result>
== null
bool(true)
application/xml;charset=utf-8
<?xml version="1.0" encoding="utf-8"?>
<result></result>
== characters XML allows
bool(true)
application/xml;charset=utf-8
<?xml version="1.0" encoding="utf-8"?>
<result>
  <t>tab	 lf
 cr&#13; del � 􏿿 😀</t>
  <o __is__="obj" a="é&#9;"/>
</result>
== charset and namespace from an ArrayAccess object
bool(true)
application/xml;charset=ISO-8859-1
<?xml version="1.0" encoding="ISO-8859-1"?>
<data xmlns="urn:example">
  <a>\xE9</a>
</data>
array(1) {
  [0]=>
  string(12) "Content-Type"
}
DOMDocument <root><k>v</k></root>
NULL
string(4) "kept"
<root><k>v</k><more><more i="0">1</more><more i="1">2</more></more></root>
item name "" from root s: DOMException: Invalid Character Error
key with a blank: DOMException: Invalid Character Error
root null: DOMException: Invalid Character Error
resource: TypeError: DOMDocument::createTextNode(): Argument #1 ($data) must be of type string, resource given
array holding itself: Qon\Exception: Cannot encode self-referencing data as XML
object holding itself: Qon\Exception: Cannot encode self-referencing data as XML
600 levels: Qon\Exception: Cannot encode data nested deeper than 512 levels as XML
text not UTF-8: Qon\Exception: The text of the XML element 'bad' is not valid UTF-8 or holds a character XML does not allow
a control character: Qon\Exception: The text of the XML element 'list' is not valid UTF-8 or holds a character XML does not allow
NUL: Qon\Exception: The text of the XML element 'n' is not valid UTF-8 or holds a character XML does not allow
overlong slash: Qon\Exception: The text of the XML element 'o' is not valid UTF-8 or holds a character XML does not allow
a lone surrogate: Qon\Exception: The text of the XML element 's' is not valid UTF-8 or holds a character XML does not allow
U+FFFF: Qon\Exception: The text of the XML element 'f' is not valid UTF-8 or holds a character XML does not allow
past U+10FFFF: Qon\Exception: The text of the XML element 'p' is not valid UTF-8 or holds a character XML does not allow
cut short: Qon\Exception: The text of the XML element 'c' is not valid UTF-8 or holds a character XML does not allow
an attribute value: Qon\Exception: The value of the attribute 'note' of the XML element 'item' is not valid UTF-8 or holds a character XML does not allow
string(29) "application/xml;charset=utf-8"
int(63)
<?xml version="1.0" encoding="utf-8"?>
<result>
  <x>1</x>
</result>
int(500)
<?xml version="1.0" encoding="utf-8"?>
<result>
  <a>
    <b>DEEP</b>
  </a>
  <c>TOP</c>
</result>

Fatal error: Class 'domdocument' not found in Command line code on line 1
