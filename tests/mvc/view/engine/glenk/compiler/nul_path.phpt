--TEST--
Qon\Mvc\View\Engine\Glenk: a template path holding a NUL byte is refused, never cut short to name another file
--FILE--
<?php
require __DIR__ . "/../../../../../include/views.inc";
$dir = view_tree(["secret.txt" => "secret {{ 1 }}", "t.glenk" => "t"]);
$compiled = view_tree([]);
$engine = new Qon\Mvc\View\Engine\Glenk(new Qon\Mvc\View, null, ["compileDir" => $compiled, "compile" => Qon\Mvc\View\Engine\Glenk\Compiler::ALWAYS]);
$calls = [
    "compiler" => fn() => (new Qon\Mvc\View\Engine\Glenk\Compiler)->compile($dir . "secret.txt\0.glenk"),
    "engine compile" => fn() => $engine->compile($dir . "secret.txt\0.glenk"),
    "engine render" => fn() => $engine->render($dir . "t.glenk\0"),
    // The compiled file cut short at the NUL would be "out", written anew.
    "compile folder" => fn() => (new Qon\Mvc\View\Engine\Glenk(new Qon\Mvc\View, null, ["compileDir" => $compiled . "out\0"]))->compile($dir . "t.glenk"),
];
foreach ($calls as $label => $call) {
    try { $result = json_encode($call()); echo "$label: $result\n"; }
    catch (Throwable $e) { echo "$label: ", get_class($e), ": ", $e->getMessage(), "\n"; }
}
echo "compiled: ", json_encode(array_values(array_diff(scandir($compiled), [".", ".."]))), "\n";
echo "sources: ", file_get_contents($dir . "secret.txt"), " | ", file_get_contents($dir . "t.glenk"), "\n";
echo "plain path: ", (new Qon\Mvc\View\Engine\Glenk\Compiler)->compile($dir . "t.glenk"), "\n";
?>
--EXPECT--
compiler: ValueError: Qon\Mvc\View\Engine\Glenk\Compiler::compile(): Argument #1 ($path) must not contain any null bytes
engine compile: ValueError: Qon\Mvc\View\Engine\Glenk::compile(): Argument #1 ($path) must not contain any null bytes
engine render: ValueError: Qon\Mvc\View\Engine\Glenk::render(): Argument #1 ($path) must not contain any null bytes
compile folder: Qon\Exception: Directory can't be written
compiled: []
sources: secret {{ 1 }} | t
plain path: t
