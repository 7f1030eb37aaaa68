--TEST--
The example application's posts: a model on SQLite listed page by page and edited through its form
--EXTENSIONS--
pdo_sqlite
--SKIPIF--
<?php if (!shell_exec("command -v curl")) echo "skip curl is missing"; ?>
--FILE--
<?php
require __DIR__ . "/../include/servers.inc";
@unlink(sys_get_temp_dir() . "/qon-example-" . md5(realpath(__DIR__ . "/../../example/public")) . ".sqlite");
$server = qon_server_start(__DIR__ . "/../../example/public");
$url = $server[1];
$get = fn(string $q, string $extra = "") => (string)shell_exec("curl -s $extra " . escapeshellarg("$url/$q"));
$page = $get("?page=posts&p=2");
preg_match_all('{<li><a href="([^"]+)">([^<]+)</a></li>}', $page, $m);
echo implode(", ", $m[2]), "\n";
preg_match('{<p class="pages">(.*)</p>}', $page, $p);
echo strip_tags($p[1]), "\n";
echo substr_count($get("?page=posts&p=99"), "<li>"), "\n";
$edit = html_entity_decode($m[1][0]);
echo str_contains($get($edit), 'value="Post 6"') ? "form shows the post" : "form missing", "\n";
echo $get($edit, "-o /dev/null -w '%{http_code} %{redirect_url}' --data-urlencode 'title=Renamed six' --data-urlencode 'body=new text'"), "\n";
echo str_contains($get($edit), 'value="Renamed six"') ? "saved" : "not saved", "\n";
echo str_contains($get($edit, "--data 'title=+&body=x'"), "A title is required.") ? "empty title refused" : "accepted", "\n";
echo str_contains($get("?page=posts&p=2"), "Renamed six") ? "listed" : "not listed", "\n";
echo trim($get("?page=post&id=999", "-o /dev/null -w '%{http_code}'")), "\n";
qon_server_stop($server);
?>
--EXPECTF--
Post 6, Post 7, Post 8, Post 9, Post 10
 1 2 3 4 5
5
form shows the post
302 %s/?page=post&id=6
saved
empty title refused
listed
404
