--TEST--
The example application's login round in headless Chromium: form, refused password, members' page, reload, remember-me in a new browser session, logout
--EXTENSIONS--
pdo_sqlite
--SKIPIF--
<?php
if (getenv("USE_ZEND_ALLOC") === "0") die("skip not under the memory check: the browser's timeouts do not allow a server under valgrind");
require __DIR__ . "/../include/webroad.inc";
if ($why = webroad_unbuilt()) die("skip $why");
if (!is_executable("/usr/bin/chromium")) die("skip chromium is not installed (scripts/deps installs it)");
if (!is_dir(__DIR__ . "/../include/npm/node_modules/puppeteer-core")) die("skip puppeteer-core is not installed (scripts/deps installs it with npm)");
if (!trim((string) shell_exec("command -v node"))) die("skip node is missing");
?>
--FILE--
<?php
require __DIR__ . "/../include/webroad.inc";
$example = realpath(__DIR__ . "/../../example");
@unlink(sys_get_temp_dir() . "/qon-example-" . md5("$example/public") . ".sqlite");
$p = proc_open([PHP_BINARY, '-d', 'extension=' . getenv('QON_SO'), '-d', 'qon.cli_colors=0', "$example/cli.php", '--action=adduser', '--name=ann'],
               [['pipe', 'r'], ['file', '/dev/null', 'w'], ['file', '/dev/null', 'w']], $pipes);
fwrite($pipes[0], "correct horse\n");
fclose($pipes[0]);
echo "adduser: ", proc_close($p), "\n";
$server = webroad_builtin("$example/public/index.php");
try {
    $env = getenv();
    $env["QON_NPM"] = realpath(__DIR__ . "/../include/npm");
    $env["QON_CHROMIUM"] = "/usr/bin/chromium";
    $p = proc_open(["node", __DIR__ . "/fixtures/login.js", $server['url']], [1 => ["pipe", "w"], 2 => ["pipe", "w"]], $pipes, null, $env);
    $out = stream_get_contents($pipes[1]);
    $err = stream_get_contents($pipes[2]);
    $code = proc_close($p);
    echo $code ? "node failed ($code): $err\n" : "", $out;
} finally {
    webroad_stop($server);
}
?>
--EXPECT--
adduser: 0
/login Log in
/login Log in
error: Wrong user name or password., name kept: ann, password empty: true
/members Welcome, ann
/members Welcome, ann
remember-me cookie: httpOnly true, scripts see it: false
/members Welcome, ann
/login Log in
/login Log in
cookies left: PHPSESSID