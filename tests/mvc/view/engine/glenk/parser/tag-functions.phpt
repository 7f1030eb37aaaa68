--TEST--
Qon\Mvc\View\Engine\Glenk\Parser: every public method of the HTML helpers is a template function under both spellings
--SKIPIF--
<?php if (!method_exists("Qon\\Tag", "textField")) die("skip the HTML helpers' methods are not built in this module");
--FILE--
<?php
$p = new Qon\Mvc\View\Engine\Glenk\Parser;
$f = (new ReflectionProperty($p, "functions"))->getValue($p);
echo count($f), "\n";
foreach (["text_field", "textField", "link", "get_doc_type", "tag_html"] as $k) echo $k, " => ", $f[$k] ?? "missing", "\n";
var_dump(isset($f["__construct"]));
echo $p->parse("{{ text_field(['name']) }}"), "\n", $p->parse("{{ link('a') }}"), "\n";
class Own extends Qon\Mvc\View\Engine\Glenk\Parser { protected $functions = ["link" => "mine", "extra" => "x"]; }
$o = (new ReflectionProperty(Own::class, "functions"))->getValue(new Own);
echo $o["link"], " ", $o["extra"], " ", isset($o["content"]) ? "defaults" : "no defaults", "\n";
?>
--EXPECT--
80
text_field => $this->tag->textField
textField => $this->tag->textField
link => $this->tag->link
get_doc_type => $this->tag->getDocType
tag_html => $this->tag->tagHtml
bool(false)
<?php echo $this->tag->textField(['name']) ?>
<?php echo $this->tag->link('a') ?>
$this->tag->link x no defaults
