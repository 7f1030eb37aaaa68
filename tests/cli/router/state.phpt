--TEST--
Qon\Cli\Router: defaults, accessors, state between commands, and the refusal of a non-array
--FILE--
<?php
$r = new Qon\Cli\Router;
var_dump([$r->getDefaultModule(), $r->getDefaultHandler(), $r->getDefaultAction(),
          $r->getModule(), $r->getHandler(), $r->getAction(), $r->getParams()]);

echo "== setters chain, store unchanged; setDefaults gives null\n";
var_dump($r->setDefaultModule(7) === $r, $r->setDefaultHandler(["x"]) === $r, $r->setDefaultAction(null) === $r);
var_dump([$r->getDefaultModule(), $r->getDefaultHandler(), $r->getDefaultAction()]);
var_dump($r->setDefaults(["handler" => "task", "other" => "ignored", "action" => null]));
var_dump([$r->getDefaultModule(), $r->getDefaultHandler(), $r->getDefaultAction()]);
$r->setDefaults(["module" => "cli", "action" => "run"]);

echo "== every command starts from the defaults and its own parameters\n";
$argv = ["app.php", "--handler=users", "--action=list", "--page=2"];
$first = $r->handle($argv);
var_dump($argv[0], count($argv));
$second = $r->handle(["app.php"]);
var_dump($first, $second, $r->getParams(), [$r->getModule(), $r->getHandler(), $r->getAction()]);

echo "== a non-array changes nothing\n";
$r->handle(["app.php", "--handler=kept", "p"]);
foreach ([null, "app.php --x", new ArrayObject(["a", "b"]), 3] as $bad) {
    try {
        $r->handle($bad);
    } catch (Qon\Exception $e) {
        echo get_class($e), ": ", $e->getMessage(), " (", $e->getCode(), ")\n";
    }
}
try { $r->handle(); } catch (Qon\Exception $e) { echo $e->getMessage(), "\n"; }
var_dump([$r->getHandler(), $r->getParams()]);
try { $r->setDefaults("x"); } catch (TypeError $e) { echo get_class($e), "\n"; }
?>
--EXPECT--
array(7) {
  [0]=>
  string(5) "shell"
  [1]=>
  string(4) "main"
  [2]=>
  string(4) "main"
  [3]=>
  NULL
  [4]=>
  NULL
  [5]=>
  NULL
  [6]=>
  array(0) {
  }
}
== setters chain, store unchanged; setDefaults gives null
bool(true)
bool(true)
bool(true)
array(3) {
  [0]=>
  int(7)
  [1]=>
  array(1) {
    [0]=>
    string(1) "x"
  }
  [2]=>
  NULL
}
NULL
array(3) {
  [0]=>
  int(7)
  [1]=>
  string(4) "task"
  [2]=>
  NULL
}
== every command starts from the defaults and its own parameters
string(7) "app.php"
int(4)
array(4) {
  ["module"]=>
  string(3) "cli"
  ["handler"]=>
  string(5) "users"
  ["action"]=>
  string(4) "list"
  ["params"]=>
  array(1) {
    ["page"]=>
    string(1) "2"
  }
}
array(4) {
  ["module"]=>
  string(3) "cli"
  ["handler"]=>
  string(4) "task"
  ["action"]=>
  string(3) "run"
  ["params"]=>
  array(0) {
  }
}
array(0) {
}
array(3) {
  [0]=>
  string(3) "cli"
  [1]=>
  string(4) "task"
  [2]=>
  string(3) "run"
}
== a non-array changes nothing
Qon\Exception: Arguments must be an array (0)
Qon\Exception: Arguments must be an array (0)
Qon\Exception: Arguments must be an array (0)
Qon\Exception: Arguments must be an array (0)
Arguments must be an array
array(2) {
  [0]=>
  string(4) "kept"
  [1]=>
  array(1) {
    [0]=>
    string(1) "p"
  }
}
TypeError
