--TEST--
Qon\Tag: declaration, page head (title, separator, meta list), doctype declarations
--FILE--
<?php
echo "-- declaration\n";
$class = new ReflectionClass(Qon\Tag::class);
echo implode(" ", array_map(fn($m) => $m->name, $class->getMethods())), "\n";
echo count($class->getMethods(ReflectionMethod::IS_PUBLIC)), " public\n";
echo json_encode($class->getConstants()), "\n";
echo json_encode($class->getDefaultProperties()), "\n";
$early = new Qon\Tag;
var_dump($early->getDi());

echo "-- a new object\n";
$di = new Qon\Di;
$t = new Qon\Tag;
var_dump($t->getTitle(), $t->getTitleSeparator(), $t->getMeta(), $t->getValues(), $t->getDi() === $di);

echo "-- titles\n";
$t->appendTitle("Blog")->appendTitle("Post");
var_dump($t->getTitle());
$t->setTitle(null)->prependTitle("Home");
var_dump($t->getTitle());
$t->setTitle("Page")->prependTitle("Site", " | ")->prependTitle("Top")->appendTitle("End", "");
var_dump($t->getTitle());
$t->setTitle("A")->setTitleSeparator(null)->appendTitle("B")->setTitleSeparator("")->appendTitle("C");
var_dump($t->getTitle());
$t->setTitle(5)->appendTitle(6, 7);
var_dump($t->getTitle());
try { $t->appendTitle([]); } catch (TypeError $e) { echo $e->getMessage(), "\n"; }

echo "-- meta list\n";
$t->addMeta(["A page", "description"])->addMeta(["charset" => "utf-8"]);
var_dump($t->getMeta());
$t->setMeta([]);
var_dump($t->getMeta());
$t->setMeta("first")->addMeta(["x"]);
var_dump($t->getMeta());
$t->setMeta(null)->addMeta(["y"]);
var_dump(count($t->getMeta()));
try { $t->addMeta("x"); } catch (TypeError $e) { echo $e->getMessage(), "\n"; }

echo "-- doctypes\n";
foreach ([0, 1, 2, 3, 4, 5, "5", 6, 7, 8, 9, 10, 11, 12, null] as $doc) {
    echo json_encode($doc), ": ", json_encode($t->setDocType($doc)->getDocType(), JSON_UNESCAPED_SLASHES), "\n";
}
?>
--EXPECT--
-- declaration
getDi getValues setDocType setTitle getTitle setTitleSeparator getTitleSeparator setMeta getMeta setEscape __construct appendTitle prependTitle addMeta textField passwordField hiddenField fileField submitButton button checkField radioField input form endForm textArea image img linkTo a link script style meta select tagHtml endTag prepareTag hasValue setValue setValues getValue friendlyTitle getDocType
44 public
{"HTML32":1,"HTML401_STRICT":2,"HTML401_TRANSITIONAL":3,"HTML401_FRAMESET":4,"HTML5":5,"XHTML10_STRICT":6,"XHTML10_TRANSITIONAL":7,"XHTML10_FRAMESET":8,"XHTML11":9,"XHTML20":10,"XHTML5":11}
{"di":null,"values":null,"docType":5,"title":null,"titleSeparator":" - ","meta":null,"escape":true}
NULL
-- a new object
NULL
string(3) " - "
array(0) {
}
NULL
bool(true)
-- titles
string(14) " - Blog - Post"
string(7) "Home - "
string(23) "Top - Site | Page - End"
string(3) "ABC"
string(3) "576"
Qon\Tag::appendTitle(): Argument #1 ($title) must be of type string, array given
-- meta list
array(2) {
  [0]=>
  string(43) "<meta name="description" content="A page">
"
  [1]=>
  string(23) "<meta charset="utf-8">
"
}
array(0) {
}
array(2) {
  [0]=>
  string(5) "first"
  [1]=>
  string(19) "<meta content="x">
"
}
int(1)
Qon\Tag::addMeta(): Argument #1 ($parameters) must be of type array, string given
-- doctypes
0: ""
1: "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\">\n"
2: "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01//EN\"\n\t\"http://www.w3.org/TR/html4/strict.dtd\">\n"
3: "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"\n\t\"http://www.w3.org/TR/html4/loose.dtd\">\n"
4: "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Frameset//EN\"\n\t\"http://www.w3.org/TR/html4/frameset.dtd\">\n"
5: "<!DOCTYPE html>\n"
"5": "<!DOCTYPE html>\n"
6: "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\"\n\t\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n"
7: "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\"\n\t\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n"
8: "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Frameset//EN\"\n\t\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-frameset.dtd\">\n"
9: "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\"\n\t\"http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd\">\n"
10: "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 2.0//EN\"\n\t\"http://www.w3.org/MarkUp/DTD/xhtml2.dtd\">\n"
11: "<!DOCTYPE html>\n"
12: ""
null: ""
