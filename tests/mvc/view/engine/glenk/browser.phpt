--TEST--
Qon\Mvc\View\Engine\Glenk under php -S: layout, partial, loop over objects, a form from template functions and escaped hostile text, in headless Chromium and the Nu Html Checker
--SKIPIF--
<?php
if (getenv("USE_ZEND_ALLOC") === "0") die("skip not under the memory check: the browser's timeouts do not allow a server under valgrind");
$npm = __DIR__ . "/../../../../include/npm/node_modules";
if (!is_executable("/usr/bin/chromium")) die("skip chromium is not installed (scripts/deps installs it)");
if (!is_dir("$npm/puppeteer-core") || !is_file("$npm/vnu-jar/build/dist/vnu.jar")) die("skip puppeteer-core and vnu-jar are not installed (scripts/deps installs them with npm)");
if (!trim((string) shell_exec("command -v node")) || !trim((string) shell_exec("command -v java"))) die("skip node or java is missing");
?>
--FILE--
<?php
require __DIR__ . "/../../../../include/servers.inc";
$fixture = __DIR__ . "/fixtures/site";
$root = sys_get_temp_dir() . "/qon-glenk-browser-" . md5(__DIR__);
exec("rm -rf " . escapeshellarg($root));
mkdir($root);
exec("cp -r " . escapeshellarg("$fixture/index.php") . " " . escapeshellarg("$fixture/views") . " " . escapeshellarg($root));
$server = qon_server_start($root);
$base = $server[1];

try {
    // The pages as the server sends them: the first one, and the one after
    // a post.
    $first = file_get_contents("$base/");
    $post = ["name" => "Zoe <i>x</i> & \"q\"", "country" => "jp", "notify" => "yes", "send" => "Send"];
    $again = file_get_contents("$base/", false, stream_context_create(["http" => ["method" => "POST",
        "header" => "Content-Type: application/x-www-form-urlencoded", "content" => http_build_query($post)]]));
    file_put_contents("$root/first.html", $first);
    file_put_contents("$root/again.html", $again);
    echo "-- markup\n";
    foreach (['<title>Posts &amp; &lt;news&gt;</title>', '<li class="active"><a href="/posts">Posts</a></li>',
              '<td class="title">Hello &lt;script&gt;window.pwned = 1&lt;/script&gt;</td>',
              '<form action="/" method="post">', '<option value="jp" selected="selected">Japan</option>',
              '<input type="checkbox" id="notify" name="notify" value="yes" checked="checked">',
              '<p id="note">Thanks, Zoe &lt;i&gt;x&lt;/i&gt; &amp; &quot;q&quot; (notified)</p>'] as $piece) {
        echo json_encode(str_contains($first . $again, $piece)), " ", $piece, "\n";
    }
    // Every template compiled once, and nothing but complete compiled files
    // left in the compile folder.
    $compiled = [];
    foreach (new RecursiveIteratorIterator(new RecursiveDirectoryIterator("$root/compiled", FilesystemIterator::SKIP_DOTS)) as $f) {
        $compiled[] = substr($f->getPathname(), strlen("$root/compiled/"));
    }
    sort($compiled);
    echo implode(" ", $compiled), "\n";

    echo "-- Nu Html Checker\n";
    $jar = __DIR__ . "/../../../../include/npm/node_modules/vnu-jar/build/dist/vnu.jar";
    exec("java -jar " . escapeshellarg($jar) . " --errors-only " . escapeshellarg("$root/first.html") . " " .
         escapeshellarg("$root/again.html") . " 2>&1", $lines, $status);
    echo "status $status\n", str_replace($root, "ROOT", implode("\n", $lines)), "\n";

    echo "-- browser\n";
    $env = getenv();
    $env["QON_NPM"] = realpath(__DIR__ . "/../../../../include/npm");
    $env["QON_CHROMIUM"] = "/usr/bin/chromium";
    $p = proc_open(["node", "$fixture/check.js", $base], [1 => ["pipe", "w"], 2 => ["pipe", "w"]], $pipes, null, $env);
    $out = stream_get_contents($pipes[1]);
    $err = stream_get_contents($pipes[2]);
    $code = proc_close($p);
    echo $code ? "node failed ($code): $err\n" : "", $out;
} finally {
    qon_server_stop($server);
}
?>
--CLEAN--
<?php
exec("rm -rf " . escapeshellarg(sys_get_temp_dir() . "/qon-glenk-browser-" . md5(__DIR__)));
?>
--EXPECT--
-- markup
true <title>Posts &amp; &lt;news&gt;</title>
true <li class="active"><a href="/posts">Posts</a></li>
true <td class="title">Hello &lt;script&gt;window.pwned = 1&lt;/script&gt;</td>
true <form action="/" method="post">
true <option value="jp" selected="selected">Japan</option>
true <input type="checkbox" id="notify" name="notify" value="yes" checked="checked">
true <p id="note">Thanks, Zoe &lt;i&gt;x&lt;/i&gt; &amp; &quot;q&quot; (notified)</p>
views/layouts/main.phtml views/partials/nav.phtml views/posts/index.phtml
-- Nu Html Checker
status 0

-- browser
{
 "title": "Posts & <news>",
 "nav": "active:Posts About",
 "rows": [
  "1 | Hello <script>window.pwned = 1</script> | ANN | published",
  "2 | <img src=x onerror=\"window.pwned = 2\"> & \"quotes\" 'too' | BOB | draft",
  "3 | </td></tr></table><b>broken out</b> | EVE | published"
 ],
 "injected": {
  "pwned": "no",
  "elements": 0,
  "tables": 1
 },
 "afterPost": {
  "note": "Thanks, Zoe <i>x</i> & \"q\" (notified)",
  "name": "Zoe <i>x</i> & \"q\"",
  "country": "jp",
  "notify": true,
  "italics": 0
 },
 "dialogs": 0
}