--TEST--
Qon\Mvc\View\Engine\Php under the tracing JIT: views rendered from a hot, compiled loop
--SKIPIF--
<?php
$probe = shell_exec(escapeshellarg(PHP_BINARY) . " -n -d zend_extension=opcache -d opcache.enable_cli=1 -d opcache.jit=tracing -d opcache.jit_buffer_size=16M -r " . escapeshellarg('echo function_exists("opcache_get_status") && opcache_get_status(false)["jit"]["on"] ? "on" : "off";') . " 2>&1");
if (trim((string) $probe) !== "on") die("skip the tracing JIT is not available: " . trim((string) $probe));
?>
--FILE--
<?php
require __DIR__ . "/../../../../include/child.inc";
require __DIR__ . "/../../../../include/views.inc";
$dir = view_tree([
    "index.phtml" => '<h1><?= $title ?></h1><?= $this->partial("menu", ["n" => $i]) ?>',
    "partials/menu.phtml" => '<nav><?= $n ?></nav>',
    "layouts/index.phtml" => '<?= $this->getContent() ?>',
]);
// The loop that calls the view is compiled by the JIT (the script is cached
// at once), and the views become hot traces of their own.
show_child("3000 pages", '
$view = (new Qon\Mvc\View)->setViewsDir(' . var_export($dir, true) . ');
$last = "";
for ($i = 0; $i < 3000; $i++) {
    $view->setContent($view->render("index", ["title" => "T"]));
    $last = $view->layout();
}
echo $last, " ", ob_get_level(), "\n";', [
    "zend_extension" => "opcache", "opcache.enable_cli" => 1, "opcache.file_update_protection" => 0,
    "opcache.jit" => "tracing", "opcache.jit_buffer_size" => "16M", "opcache.jit_hot_loop" => 1, "opcache.jit_hot_func" => 1,
]);
?>
--EXPECT--
== 3000 pages (status 0)
<h1>T</h1><nav>2999</nav> 0
