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
$page = $get("posts?p=2");
preg_match_all('{<li><a href="([^"]+)">([^<]+)</a></li>}', $page, $m);
echo implode(", ", $m[2]), "\n";
preg_match('{<p class="pages">(.*)</p>}', $page, $p);
echo strip_tags($p[1]), "\n";
echo substr_count($get("posts?p=99"), "<li>"), "\n";
$edit = ltrim(html_entity_decode($m[1][0]), "/");
echo str_contains($get($edit), 'value="Post 6"') ? "form shows the post" : "form missing", "\n";
echo $get($edit, "-o /dev/null -w '%{http_code} %{redirect_url}' --data-urlencode 'title=Renamed six' --data-urlencode 'body=new text'"), "\n";
echo str_contains($get($edit), 'value="Renamed six"') ? "saved" : "not saved", "\n";
// Refused posts: the form comes back (200) with each field's messages next
// to that field and the entered values kept, escaped; nothing is saved.
$post = fn(array $fields) => $get($edit, "-w '\n%{http_code}' " . implode(" ", array_map(
    fn($k, $v) => "--data-urlencode " . escapeshellarg("$k=$v"), array_keys($fields), $fields)));
$shown = function (string $page) {
    preg_match_all('{<p><label>(\w+) .*?</label>(.*?)</p>}s', $page, $f, PREG_SET_ORDER);
    $out = [];
    foreach ($f as [, $name, $spans]) {
        preg_match_all('{<span class="error">(.*?)</span>}', $spans, $e);
        if ($e[1]) $out[] = "$name: " . implode(" / ", $e[1]);
    }
    return implode("; ", $out) . " [" . substr($page, strrpos($page, "\n") + 1) . "]";
};
foreach ([
    "blank title"  => ["title" => "  ", "body" => "x"],
    "short title"  => ["title" => "ab", "body" => "x"],
    "long title"   => ["title" => str_repeat("t", 101), "body" => "x"],
    "long body"    => ["title" => "Fine", "body" => str_repeat("b", 2001)],
    "both wrong"   => ["title" => "<b", "body" => str_repeat("b", 2001)],
] as $case => $fields) echo "$case: ", $shown($post($fields)), "\n";
$page = $post(["title" => "<i>\"x\"</i>", "body" => str_repeat("b", 2001)]);
echo str_contains($page, 'value="&lt;i&gt;&quot;x&quot;&lt;/i&gt;"') && str_contains($page, ">" . str_repeat("b", 2001) . "</textarea>")
    ? "entered values kept, escaped" : "values lost", "\n";
echo str_contains($get($edit), 'value="Renamed six"') ? "nothing saved" : "saved a refused post", "\n";
// Lengths count characters: 100 two-byte letters are a valid title.
echo "100 letters é:", $shown($post(["title" => str_repeat("é", 100), "body" => ""])), "\n";
// A list sent for a field reads as empty; quotes and "<" are stored as typed.
echo $shown($get($edit, "-w '\n%{http_code}' --data 'title[]=x&body=y'")), "\n";
echo $get($edit, "-o /dev/null -w '%{http_code}' --data-urlencode " . escapeshellarg("title=Bob's <post>") . " --data-urlencode 'body=a & b'"), " ";
echo str_contains($get($edit), 'value="Bob&#039;s &lt;post&gt;"') ? "stored as typed" : "altered", "\n";
echo str_contains($get("posts?p=2"), "Bob&#039;s &lt;post&gt;") ? "listed" : "not listed", "\n";
echo trim($get("posts/999", "-o /dev/null -w '%{http_code}'")), "\n";
qon_server_stop($server);
?>
--EXPECTF--
Post 6, Post 7, Post 8, Post 9, Post 10
 1 2 3 4 5
5
form shows the post
302 %s/posts/6
saved
blank title: Title: Field Title is required [200]
short title: Title: Field Title must be at least 3 characters long [200]
long title: Title: Field Title must not exceed 100 characters long [200]
long body: Body: Field Body must not exceed 2000 characters long [200]
both wrong: Title: Field Title must be at least 3 characters long; Body: Field Body must not exceed 2000 characters long [200]
entered values kept, escaped
nothing saved
100 letters é: [302]
Title: Field Title is required [200]
302 stored as typed
listed
404
