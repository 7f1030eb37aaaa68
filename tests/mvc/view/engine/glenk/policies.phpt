--TEST--
Qon\Mvc\View\Engine\Glenk: the compile policies, judged by the compiled file's time and the compiler made
--FILE--
<?php
require __DIR__ . "/../../../../include/views.inc";
use Qon\Mvc\View\Engine\Glenk\Compiler;
$dir = view_tree(["t.glenk" => "v1 {{ a }}"]);
$view = new Qon\Mvc\View;
$out = $dir . "t.phtml";
$old = time() - 1000;
// Renders under a policy after the compiled file was aged; tells whether
// the template was translated and whether the file was rewritten.
function run($policy, bool $exists = true) {
    global $dir, $view, $out, $old;
    if (!$exists) @unlink($out);
    elseif (!file_exists($out)) file_put_contents($out, "stale");
    if ($exists) touch($out, $old);
    clearstatcache();
    $e = new Qon\Mvc\View\Engine\Glenk($view, null, $policy === "absent" ? [] : ["compile" => $policy]);
    try {
        $text = $e->render($dir . "t.glenk", ["a" => "A"]);
    } catch (Throwable $x) {
        $text = get_class($x);
    }
    clearstatcache();
    return sprintf("%-8s translated=%s written=%s => %s", var_export($policy, true),
        $e->getCompiler() ? "yes" : "no", file_exists($out) && filemtime($out) != $old ? "yes" : "no", $text);
}
echo run(Compiler::NEVER), "\n";
echo run(Compiler::NEVER, false), "\n";
foreach ([Compiler::NOT_EXIST, true, "1"] as $p) echo run($p), "\n";
echo run(Compiler::NOT_EXIST, false), "\n";
file_put_contents($out, "stale");
echo run(Compiler::IF_CHANGE), "\n";             // stale text differs: rewritten
echo run(Compiler::IF_CHANGE), "\n";             // same text now: left alone
file_put_contents($dir . "t.glenk", "v2 {{ a }}");
echo run(2.0), "\n";                             // template changed: rewritten
chmod($out, 0); clearstatcache();
if (!is_readable($out)) echo run(Compiler::IF_CHANGE), "\n"; else echo "'2'      unreadable: skipped as root\n";
chmod($out, 0644);
foreach ([Compiler::ALWAYS, false, "0", 0.0, null, "absent", 7] as $p) echo run($p), "\n";
$e = new Qon\Mvc\View\Engine\Glenk($view);
var_dump($e->getCompiler(), (string) new Compiler === "", (new Compiler("v"))->getParser() instanceof Qon\Mvc\View\Engine\Glenk\Parser);
?>
--EXPECTF--
0        translated=no written=no => stale
0        translated=no written=no => Qon\Exception
1        translated=no written=no => %s
true     translated=no written=no => %s
'1'      translated=no written=no => %s
1        translated=yes written=yes => v1 A
2        translated=yes written=yes => v1 A
2        translated=yes written=no => v1 A
2.0      translated=yes written=yes => v2 A
%s
3        translated=yes written=yes => v2 A
false    translated=yes written=yes => v2 A
'0'      translated=yes written=yes => v2 A
0.0      translated=yes written=yes => v2 A
NULL     translated=yes written=yes => v2 A
'absent' translated=yes written=yes => v2 A
7        translated=yes written=yes => v2 A
NULL
bool(true)
bool(true)
