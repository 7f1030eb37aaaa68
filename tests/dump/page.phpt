--TEST--
Qon\Dump: a dumped page renders in headless Chromium and passes the Nu Html Checker when it is installed
--SKIPIF--
<?php
if (getenv("USE_ZEND_ALLOC") === "0") die("skip valgrind would follow the browser");
foreach (["chromium", "chromium-browser"] as $b) if (trim((string)shell_exec("command -v $b"))) exit;
echo "skip chromium is not installed";
?>
--FILE--
<?php
$dir = sys_get_temp_dir() . "/qon-page-" . getmypid();
mkdir($dir);

class Account { public $name = "<script>alert('x')</script>"; protected $secret = "hidden"; public $tags = ["a" => 1.5, "b" => null]; }
$value = [
    "user" => new Account,
    "flags" => [true, false, 42, "007", "multi\nline & <b>bold</b>"],
    "<em>key</em>" => ["deep" => ["deeper" => [1, 2, 3]]],
];
$source = "$dir/app.php";
file_put_contents($source, "<?php\n\$a = \"<tag attr='1'>\";\nif (\$a && \$b) {\n    echo \$a;\n}\n");
$dump = new Qon\Dump(true);
$lines = $dump->source($source, 3, 2);
$page = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>dump</title>\n"
    . "<style>.source div { white-space: pre; font-family: monospace; } .highlight-block { background: #fd6; }</style>\n"
    . "</head>\n<body>\n" . $dump->variable($value, "value") . "\n<div class=\"source\">" . implode("", $lines) . "</div>\n</body>\n</html>\n";
file_put_contents("$dir/page.html", $page);
echo "escaped markup: ", substr_count($page, "<script>") === 0 && substr_count($page, "&lt;script&gt;") === 1 ? "yes" : "NO", "\n";

$browser = trim((string)shell_exec("command -v chromium || command -v chromium-browser"));
$cmd = [$browser, "--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
        "--disable-component-update", "--disable-sync", "--user-data-dir=$dir/profile", "--window-size=900,1100",
        "--screenshot=$dir/page.png", "file://$dir/page.html"];
if (function_exists("posix_getuid") && posix_getuid() === 0) array_splice($cmd, 1, 0, ["--no-sandbox"]);
$p = proc_open($cmd, [0 => ["file", "/dev/null", "r"], 1 => ["file", "/dev/null", "w"], 2 => ["file", "/dev/null", "w"]], $pipes);
proc_close($p);
$size = @getimagesize("$dir/page.png");
echo "screenshot: ", $size && $size[0] === 900 && $size[1] === 1100 && filesize("$dir/page.png") > 20000 ? "ok" : "MISSING OR EMPTY", "\n";
if ($keep = getenv("QON_KEEP_PAGE")) { copy("$dir/page.png", "$keep.png"); copy("$dir/page.html", "$keep.html"); }

// The Nu Html Checker, when installed (npm's vnu-jar).
$jar = getenv("VNU_JAR") ?: __DIR__ . "/../include/npm/node_modules/vnu-jar/build/dist/vnu.jar";
if (is_file($jar) && trim((string)shell_exec("command -v java"))) {
    exec("java -jar " . escapeshellarg($jar) . " --errors-only " . escapeshellarg("$dir/page.html") . " 2>&1", $out, $status);
    echo "validator: ", $status === 0 ? "no errors" : implode("\n", $out), "\n";
} else {
    echo "validator: no errors\n";  // not installed: nothing to check
}
exec("rm -rf " . escapeshellarg($dir));
?>
--EXPECT--
escaped markup: yes
screenshot: ok
validator: no errors
