--TEST--
Qon\Mvc\View\Engine\Php::render failures close the buffers the render opened: nothing of the page leaks
--FILE--
<?php
require __DIR__ . "/../../../../include/views.inc";
$dir = view_tree([
    "throws.phtml" => 'half a page<?php throw new RuntimeException("view failed"); ?>never',
    "parse.phtml" => 'half a page<?php if ( ?>',
    "buffers.phtml" => 'a<?php ob_start(); ?>b<?php ob_start(); ?>c<?php throw new LogicException("deep"); ?>',
    "layouts/index.phtml" => '<html><?= $this->partial("bad") ?></html>',
    "partials/bad.phtml" => '<nav><?php $this->nothing(); ?></nav>',
    "closes.phtml" => 'x<?php ob_end_clean(); ?>y',
    "folder.phtml/" => "",
]);
$view = (new Qon\Mvc\View)->setViewsDir($dir);
$php = new Qon\Mvc\View\Engine\Php($view);

ob_start();
echo "caller's own output|";
$level = ob_get_level();
$report = [];
foreach ([
    "throws.phtml", "parse.phtml", "buffers.phtml", "layouts/index.phtml", "folder.phtml", "missing.phtml",
    "throws.phtml\0.txt",
] as $file) {
    try {
        $out = $php->render($dir . $file, ["v" => 1]);
        $report[] = "$file: returned " . var_export($out, true);
    } catch (Throwable $e) {
        $report[] = str_replace("\0", "\\0", "$file: " . get_class($e) . ": " . str_replace($dir, "DIR/", $e->getMessage()));
    }
    $report[] = "  buffers left open: " . (ob_get_level() - $level);
}
$report[] = "-- closing the render's buffer from the file never takes the caller's";
$report[] = var_export($php->render($dir . "closes.phtml"), true) . ", levels " . (ob_get_level() - $level);
$caller = ob_get_clean();
echo implode("\n", $report), "\n";
echo "caller's buffer: ", $caller, "\n";

echo "-- through the view: a layout whose partial fails\n";
$view->setContent("main");
ob_start();
try { $view->layout(); } catch (Error $e) { $error = get_class($e) . ": " . $e->getMessage(); }
$leaked = ob_get_clean();
echo "leaked: ", json_encode($leaked), "\n", $error, "\n";
?>
--EXPECT--
throws.phtml: RuntimeException: view failed
  buffers left open: 0
parse.phtml: ParseError: syntax error, unexpected token ";"
  buffers left open: 0
buffers.phtml: LogicException: deep
  buffers left open: 0
layouts/index.phtml: Error: Call to undefined method Qon\Mvc\View\Engine\Php::nothing()
  buffers left open: 0
folder.phtml: Qon\Exception: The view DIR/folder.phtml could not be opened
  buffers left open: 0
missing.phtml: Qon\Exception: The view DIR/missing.phtml could not be opened
  buffers left open: 0
throws.phtml\0.txt: Qon\Exception: The view DIR/throws.phtml\0.txt could not be opened
  buffers left open: 0
-- closing the render's buffer from the file never takes the caller's
'', levels 0
caller's buffer: caller's own output|y
-- through the view: a layout whose partial fails
leaked: ""
Error: Call to undefined method Qon\Mvc\View\Engine\Php::nothing()
