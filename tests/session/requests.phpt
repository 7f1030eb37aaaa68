--TEST--
Qon\Session: values persist across requests of one client (php-cgi with the session cookie); regenerate() keeps them
--SKIPIF--
<?php if (!getenv("TEST_PHP_CGI_EXECUTABLE")) die("skip php-cgi not available"); ?>
--FILE--
<?php
$dir = sys_get_temp_dir() . "/qon-session-requests-" . md5(__DIR__);
@mkdir($dir);
$script = "$dir/page.php";
file_put_contents($script, '<?php
$s = new Qon\Session;
$visits = $s->get("visits", 0) + 1;
$s->set("visits", $visits);
if (isset($_GET["regenerate"])) $s->regenerate();
echo json_encode(["visits" => $visits, "probe" => $s->has("__valid__"), "started" => $s->isStarted(false)]), "\n";
');
function visit(string $script, string $dir, ?string $id, string $query = ""): array {
    $env = "REDIRECT_STATUS=1 REQUEST_METHOD=GET SCRIPT_FILENAME=" . escapeshellarg($script)
         . " QUERY_STRING=" . escapeshellarg($query) . ($id ? " HTTP_COOKIE=PHPSESSID=$id" : "");
    $cmd = "env -i $env " . escapeshellarg(getenv("TEST_PHP_CGI_EXECUTABLE")) . " -n -d extension=" . escapeshellarg(getenv("QON_SO"))
         . " -d session.save_path=" . escapeshellarg($dir) . " </dev/null 2>/dev/null";
    $out = shell_exec($cmd);
    preg_match('/^Set-Cookie: PHPSESSID=([^;]+)/mi', $out, $m);
    [, $body] = explode("\r\n\r\n", $out, 2) + [1 => ""];
    return [$m[1] ?? null, trim($body)];
}
[$id, $body] = visit($script, $dir, null);
echo $body, " new cookie: ", var_export($id !== null, true), "\n";
[$again, $body] = visit($script, $dir, $id);
echo $body, " same id: ", var_export($again === null || $again === $id, true), "\n";
[$fresh, $body] = visit($script, $dir, $id, "regenerate=1");
echo $body, " new id: ", var_export($fresh !== null && $fresh !== $id, true), "\n";
[, $body] = visit($script, $dir, $fresh);
echo $body, "\n";
[, $body] = visit($script, $dir, null);
echo $body, "\n";
?>
--CLEAN--
<?php
$dir = sys_get_temp_dir() . "/qon-session-requests-" . md5(__DIR__);
array_map("unlink", glob("$dir/*") ?: []);
@rmdir($dir);
?>
--EXPECT--
{"visits":1,"probe":false,"started":true} new cookie: true
{"visits":2,"probe":false,"started":true} same id: true
{"visits":3,"probe":false,"started":true} new id: true
{"visits":4,"probe":false,"started":true}
{"visits":1,"probe":false,"started":true}
