--TEST--
Qon\Mvc\View\Engine\Glenk\Compiler: keeps the template text and its translation; the parser is called by name
--FILE--
<?php
require __DIR__ . "/../../../../../include/views.inc";
use Qon\Mvc\View\Engine\Glenk\Compiler;
$dir = view_tree(["t.glenk" => "a {{ b }}"]);
$prop = fn($o, $n) => (new ReflectionProperty($o, $n))->getValue($o);
var_dump([Compiler::NEVER, Compiler::NOT_EXIST, Compiler::IF_CHANGE, Compiler::ALWAYS]);
$c = new Compiler("the view");
var_dump($prop($c, "view"), $c->__toString());
echo $c->compile($dir . "t.glenk"), " | ", $prop($c, "content"), " | ", $c, "\n";
// A file that cannot be opened: the stream warning, content false, empty text.
var_dump(@$c->compile($dir . "missing.glenk"), $prop($c, "content"));
class Recording extends Qon\Mvc\View\Engine\Glenk\Parser {
    public function text(string $text): string { return "[" . $text . "]"; }
}
(new ReflectionProperty($c, "parser"))->setValue($c, new Recording);
echo $c->compile($dir . "t.glenk"), "\n";
?>
--EXPECT--
array(4) {
  [0]=>
  int(0)
  [1]=>
  int(1)
  [2]=>
  int(2)
  [3]=>
  int(3)
}
string(8) "the view"
string(0) ""
a <?php echo $b ?> | a {{ b }} | a <?php echo $b ?>
string(0) ""
bool(false)
[a {{ b }}]
