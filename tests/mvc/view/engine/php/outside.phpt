--TEST--
Qon\Mvc\View\Engine\Php::render without PHP code on the stack, and exit() inside a view
--FILE--
<?php
require __DIR__ . "/../../../../include/child.inc";
require __DIR__ . "/../../../../include/views.inc";
$dir = view_tree([
    "report.phtml" => '<?php fwrite(STDOUT, "ran with " . json_encode(array_keys(get_defined_vars())) . "\n"); ?>',
    "exits.phtml" => 'printed before exit<?php exit(3); ?>never',
]);
$prelude = '$view = new Qon\Mvc\View; $php = new Qon\Mvc\View\Engine\Php($view); $dir = ' . var_export($dir, true) . ';';

show_child("a shutdown function that is the engine's render", $prelude . '
register_shutdown_function([$php, "render"], $dir . "report.phtml", ["a" => 1]);
register_shutdown_function([$php, "render"], $dir . "report.phtml");
$top = 1;');

show_child("exit inside a view keeps what it printed", $prelude . '
ob_start();
echo "<page>";
$php->render($dir . "exits.phtml");
echo "not reached";');
?>
--EXPECTF--
== a shutdown function that is the engine's render (status 0)

Warning: Cannot find a valid symbol_table in Unknown on line 0
ran with []

== exit inside a view keeps what it printed (status 3)
<page>printed before exit
