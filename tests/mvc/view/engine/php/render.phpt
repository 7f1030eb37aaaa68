--TEST--
Qon\Mvc\View\Engine\Php::render: the file runs with the engine as $this and shares the caller's variables
--FILE--
<?php
require __DIR__ . "/../../../../include/views.inc";
$dir = view_tree([
    "hello.phtml" => "Hello",
    "vars.phtml" => '<?php echo implode(",", array_keys(array_diff_key(get_defined_vars(), ["GLOBALS" => 1, "_GET" => 1, "_POST" => 1, "_COOKIE" => 1, "_FILES" => 1, "argv" => 1, "argc" => 1, "_SERVER" => 1, "_ENV" => 1, "_REQUEST" => 1]))); ?>',
    "me.phtml" => '<?= get_class($this), " ", $this->view === $GLOBALS["view"] ? "own view" : "other", " ", json_encode($this->options), " ", static::class ?>',
    "undefined.phtml" => '[<?= $path ?? "no path" ?>|<?= $data ?? "no data" ?>|<?= $nobody ?>]',
    "assign.phtml" => 'ok<?php $made = "by the file"; $title .= "!"; return "dropped"; ?> not shown',
    "outer.phtml" => '<?php $inner = "set before"; ?>(<?= $this->load($GLOBALS["dir"] . "inner.phtml") ?>)',
    "inner.phtml" => '<?= $inner ?>',
]);
$view = new Qon\Mvc\View;
$php = new Qon\Mvc\View\Engine\Php($view);

echo "-- output, no buffer left open\n";
$level = ob_get_level();
var_dump($php->render($dir . "hello.phtml"), $php->render($dir . "hello.phtml", []), ob_get_level() === $level);

echo "-- string keys become variables, integer keys do not\n";
$script_var = 1;
echo $php->render($dir . "vars.phtml", ["title" => "T", 0 => "zero", "7" => "seven", "not a name" => 1]), "\n";
var_dump($title, ${"not a name"});

echo "-- \$this, its scope and protected properties\n";
echo $php->render($dir . "me.phtml"), "\n";
class ShopEngine extends Qon\Mvc\View\Engine\Php {}
echo (new ShopEngine($view, null, ["a" => 1]))->render($dir . "me.phtml"), "\n";

echo "-- the engine's parameters are not the file's\n";
echo $php->render($dir . "undefined.phtml"), "\n";

echo "-- the file writes the caller's variables; its return value is dropped\n";
$title = "Title";
var_dump($php->render($dir . "assign.phtml", ["this" => "ignored"]), $title, $made, in_array(realpath($dir . "assign.phtml"), get_included_files()));

echo "-- a view rendered from a view sees the variables its caller set\n";
echo $php->render($dir . "outer.phtml"), "\n";

echo "-- inside a function: its locals, replaced and released\n";
class Noisy { function __construct(public $n) {} function __destruct() { echo "[released {$this->n}]"; } }
function page($php, $dir) {
    $title = new Noisy("old");
    $keep = "kept";
    $out = $php->render($dir . "assign.phtml", ["title" => "New"]);
    echo " ", $out, " ", $title, " ", $made, " ", $keep, "\n";
    $out = $php->render($dir . "hello.phtml", ["title" => new Noisy("second")]);
    echo " ", $out, " ", get_class($title), "\n";
    $title = null;
    echo "\n";
}
page($php, $dir);
echo "-- a shared value, not a copy\n";
$obj = new stdClass;
$php->render($dir . "hello.phtml", ["shared" => $obj]);
var_dump($shared === $obj);
$x = 1;
$ref = ["byref" => &$x];
$php->render($dir . "hello.phtml", $ref);
$byref = 2;
var_dump($x);
?>
--EXPECTF--
-- output, no buffer left open
string(5) "Hello"
string(5) "Hello"
bool(true)
-- string keys become variables, integer keys do not
dir,view,php,level,script_var,title,not a name
string(1) "T"
int(1)
-- $this, its scope and protected properties
Qon\Mvc\View\Engine\Php own view [] Qon\Mvc\View\Engine\Php
ShopEngine own view {"a":1} ShopEngine
-- the engine's parameters are not the file's
[no path|no data|
Warning: Undefined variable $nobody in %sundefined.phtml on line 1
]
-- the file writes the caller's variables; its return value is dropped
string(2) "ok"
string(6) "Title!"
string(11) "by the file"
bool(true)
-- a view rendered from a view sees the variables its caller set
(set before)
-- inside a function: its locals, replaced and released
[released old] ok New! by the file kept
 Hello Noisy
[released second]
-- a shared value, not a copy
bool(true)
int(1)
