--TEST--
Qon\Mvc\View\Engine\Glenk: 16 processes compiling the same new template at once all render the whole page, and only complete compiled files remain
--SKIPIF--
<?php if (!function_exists("proc_open")) die("skip proc_open is needed");
--FILE--
<?php
require __DIR__ . "/../../../../include/views.inc";
require __DIR__ . "/../../../../include/servers.inc";
$rows = str_repeat("{% foreach items as i %}<li>{{ i|e }}</li>{% endforeach %}\n", 400);
$dir = view_tree(["page.glenk" => "<ul>\n$rows</ul>"]);
$script = $dir . "render.php";
file_put_contents($script, '<?php
$view = new Qon\Mvc\View;
$e = new Qon\Mvc\View\Engine\Glenk($view, null, ["compileDir" => $argv[1] . "cache", "compile" => (int) $argv[2]]);
new Qon\Di;
echo md5($e->render($argv[1] . "page.glenk", ["items" => ["<a>", "b"]]));
');
$expect = md5("<ul>\n" . str_repeat("<li>&lt;a&gt;</li><li>b</li>", 400) . "</ul>");
foreach ([3, 1] as $policy) {
    $procs = [];
    for ($i = 0; $i < 16; $i++) {
        $cmd = [PHP_BINARY, ...qon_child_ini(), $script, $dir, (string) $policy];
        $procs[] = [proc_open($cmd, [1 => ["pipe", "w"], 2 => ["pipe", "w"]], $pipes), $pipes];
    }
    $good = 0;
    foreach ($procs as [$p, $pipes]) {
        $out = stream_get_contents($pipes[1]) . stream_get_contents($pipes[2]);
        proc_close($p);
        if ($out === $expect) $good++; else echo "bad output: ", substr($out, 0, 200), "\n";
    }
    $files = glob($dir . "cache" . realpath($dir) . "/*");
    $complete = array_filter($files, fn($f) => md5_file($f) === md5((new Qon\Mvc\View\Engine\Glenk\Parser)->text(file_get_contents($dir . "page.glenk"))));
    echo "policy $policy: $good of 16 full pages; files: ", implode(",", array_map("basename", $files)), " complete: ", count($complete), "\n";
    remove_view_tree($dir . "cache");
}
?>
--EXPECT--
policy 3: 16 of 16 full pages; files: page.phtml complete: 1
policy 1: 16 of 16 full pages; files: page.phtml complete: 1
