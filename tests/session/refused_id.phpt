--TEST--
Qon\Session: a session cookie whose id PHP refuses starts a fresh session under the framework's error handler (php -S and curl)
--SKIPIF--
<?php if (!shell_exec("command -v curl")) echo "skip curl is missing"; ?>
--FILE--
<?php
require __DIR__ . "/../include/servers.inc";
$dir = sys_get_temp_dir() . "/qon-session-refused-" . getmypid();
@mkdir("$dir/store", 0777, true);
file_put_contents("$dir/page.php", '<?php
$di = (new Qon\Di)->errors();
session_save_path(__DIR__ . "/store");
$s = $di->getSession();
$s->set("visits", $s->get("visits", 0) + 1);
echo json_encode(["started" => $s->isStarted(false), "visits" => $s->get("visits")]);
');
$server = qon_server_start($dir);
$visit = function (string $cookie) use ($server): array {
    $out = qon_curl("-H " . escapeshellarg("Cookie: $cookie") . " " . escapeshellarg("$server[1]/page.php"));
    preg_match('{^HTTP/\S+ (\d+)}', $out, $status);
    preg_match('{^Set-Cookie: PHPSESSID=([^;]*)}m', $out, $id);
    return [$status[1], $id[1] ?? null, trim(explode("\n\n", $out, 2)[1])];
};
foreach (["PHPSESSID=bad!id", "PHPSESSID=" . str_repeat("a", 251), "PHPSESSID=a.b", "PHPSESSID[x]=1"] as $cookie) {
    [$status, $id, $body] = $visit($cookie);
    echo substr($cookie, 0, 20), ": $status $body, new id ", var_export($id !== null && preg_match('/^[a-zA-Z0-9,-]{1,256}$/', $id) === 1, true);
    // The fresh session is the client's from now on.
    [$status, , $body] = $visit("PHPSESSID=$id");
    echo "; next visit: $status $body\n";
}
// An id PHP accepts is kept, up to the longest file name the files handler
// can store it under.
$long = str_repeat("b", 250);
[, , $body] = $visit("PHPSESSID=$long");
[$status, $id, $body] = $visit("PHPSESSID=$long");
echo "250 characters: $status $body, id kept ", var_export($id === null || $id === $long, true), "\n";
qon_server_stop($server);
array_map("unlink", glob("$dir/store/*") ?: []);
rmdir("$dir/store");
unlink("$dir/page.php");
rmdir($dir);
?>
--EXPECT--
PHPSESSID=bad!id: 200 {"started":true,"visits":1}, new id true; next visit: 200 {"started":true,"visits":2}
PHPSESSID=aaaaaaaaaa: 200 {"started":true,"visits":1}, new id true; next visit: 200 {"started":true,"visits":2}
PHPSESSID=a.b: 200 {"started":true,"visits":1}, new id true; next visit: 200 {"started":true,"visits":2}
PHPSESSID[x]=1: 200 {"started":true,"visits":1}, new id true; next visit: 200 {"started":true,"visits":2}
250 characters: 200 {"started":true,"visits":2}, id kept true
