--TEST--
Qon\Mvc\View\Engine\Glenk: a broken template gives its error with no output and no half-written file; file modes and the umask
--FILE--
<?php
require __DIR__ . "/../../../../include/views.inc";
$dir = view_tree([
    "unclosed.glenk" => "ok\n{{ a }}\n{% if a",
    "first.glenk" => "text {% (a) %}",
    "php.glenk" => "half a page {% if a %} never closed",
    "good.glenk" => "good {{ a }}",
    "cache/good.phtml/" => "",
]);
$real = realpath($dir);
$view = new Qon\Mvc\View;
umask(022);
$e = new Qon\Mvc\View\Engine\Glenk($view, null, ["compileDir" => "$real/out/deep"]);
ob_start();
foreach (["unclosed", "first", "php"] as $name) {
    $level = ob_get_level();
    try {
        echo $e->render("$dir$name.glenk", ["a" => 1]);
    } catch (Throwable $x) {
        echo "$name: ", get_class($x), ": ", $x->getMessage(), " (buffers ", ob_get_level() - $level, ")\n";
    }
}
$page = ob_get_clean();
echo $page;
// Only the template that compiled was written, and nothing else is left.
echo implode(",", array_map("basename", glob("$real/out/deep$real/*"))), "\n";
printf("dir %o file %o umask %o\n", fileperms("$real/out/deep$real") & 0777,
    fileperms("$real/out/deep$real/php.phtml") & 0777, umask());
umask(077);
@unlink("$real/out/deep$real/php.phtml");
try { $e->render("{$dir}php.glenk", ["a" => 0]); } catch (ParseError $x) {}
clearstatcache();
printf("under umask 077: file %o\n", fileperms("$real/out/deep$real/php.phtml") & 0777);
umask(022);
// A compiled path that is a folder cannot be written.
$e = new Qon\Mvc\View\Engine\Glenk($view, null, ["compileDir" => "$real/cache", "trimPath" => $real]);
try { $e->compile("{$dir}good.glenk"); } catch (Qon\Exception $x) { echo $x->getMessage(), "\n"; }
// A compile folder that cannot be made.
file_put_contents("$real/blocker", "");
$e = new Qon\Mvc\View\Engine\Glenk($view, null, ["compileDir" => "$real/blocker/sub", "trimPath" => $real]);
try { $e->compile("{$dir}good.glenk"); } catch (Qon\Exception $x) { echo $x->getMessage(), "\n"; }
// A pipe in the compiled file's place is left as it is.
mkdir("$real/piped");
posix_mkfifo("$real/piped/good.phtml", 0600);
$e = new Qon\Mvc\View\Engine\Glenk($view, null, ["compileDir" => "$real/piped", "trimPath" => $real]);
try { $e->compile("{$dir}good.glenk"); } catch (Qon\Exception $x) { echo $x->getMessage(), "\n"; }
echo filetype("$real/piped/good.phtml"), "\n";
unlink("$real/piped/good.phtml");
var_dump($e->getCompiler() instanceof Qon\Mvc\View\Engine\Glenk\Compiler);
?>
--EXPECTF--
unclosed: Qon\Exception: Unclosed tag on the line 3 (buffers 0)
first: Qon\Exception: Unexpected first tag (buffers 0)
php: ParseError: syntax error, unexpected end of file, expecting "elseif" or "else" or "endif" (buffers 0)
php.phtml
dir 755 file 644 umask 22
under umask 077: file 600
Directory can't be written
Directory can't be written
Directory can't be written
fifo
bool(true)
