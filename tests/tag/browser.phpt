--TEST--
HTML helpers in headless Chromium (posted values come back, options selected, flash shown once, minified assets applied) and the Nu Html Checker
--SKIPIF--
<?php
if (getenv("USE_ZEND_ALLOC") === "0") die("skip not under the memory check: the browser's timeouts do not allow a server under valgrind");
$npm = __DIR__ . "/../include/npm/node_modules";
if (!is_executable("/usr/bin/chromium")) die("skip chromium is not installed (scripts/deps installs it)");
if (!is_dir("$npm/puppeteer-core") || !is_file("$npm/vnu-jar/build/dist/vnu.jar")) die("skip puppeteer-core and vnu-jar are not installed (scripts/deps installs them with npm)");
if (!trim((string) shell_exec("command -v node")) || !trim((string) shell_exec("command -v java"))) die("skip node or java is missing");
?>
--FILE--
<?php
require __DIR__ . "/../include/servers.inc";
$fixture = __DIR__ . "/fixtures/page";
$root = sys_get_temp_dir() . "/qon-tag-browser-" . md5(__DIR__);
exec("rm -rf " . escapeshellarg($root));
mkdir("$root/sessions", 0700, true);
mkdir("$root/css");
mkdir("$root/js");
foreach (["index.php", "css/app.css", "js/app.js"] as $file) copy("$fixture/$file", "$root/$file");
$server = qon_server_start($root);
$base = $server[1];

try {
    // The markup as the server sends it: the first page, and the form shown
    // again after a refused post.
    $first = file_get_contents("$base/?page=2");
    $post = ["token" => "t0k3n", "name" => "Ann", "email" => "bad", "agree" => "yes", "plan" => "free", "body" => "x<y",
             "country" => "jp", "tags" => ["a"]];
    $again = file_get_contents("$base/", false, stream_context_create(["http" => ["method" => "POST",
        "header" => "Content-Type: application/x-www-form-urlencoded", "content" => http_build_query($post)]]));
    file_put_contents("$root/first.html", $first);
    file_put_contents("$root/again.html", $again);
    echo "-- markup\n";
    foreach (['<option value="jp" selected="selected">', '<input type="checkbox" id="agree" name="agree" value="yes" checked="checked">',
              '<textarea id="body" name="body">x&lt;y</textarea>', '<input type="password" id="password" name="password">',
              '<select id="tags" name="tags[]" multiple="multiple">'] as $piece) {
        echo json_encode(str_contains($again, $piece)), " ", $piece, "\n";
    }
    echo json_encode(str_contains($first, 'href="/css/app.min.css?v=1"')), " ", json_encode(str_contains($first, 'src="/js/app.min.js"')), "\n";
    foreach (["css/app", "js/app"] as $asset) {
        $ext = substr($asset, 0, strpos($asset, "/"));
        echo $asset, ": minified copy smaller: ", json_encode(filesize("$root/$asset.min.$ext") < filesize("$root/$asset.$ext")), "\n";
    }

    echo "-- Nu Html Checker\n";
    $jar = __DIR__ . "/../include/npm/node_modules/vnu-jar/build/dist/vnu.jar";
    exec("java -jar " . escapeshellarg($jar) . " --errors-only " . escapeshellarg("$root/first.html") . " " .
         escapeshellarg("$root/again.html") . " 2>&1", $lines, $status);
    echo "status $status\n", str_replace($root, "ROOT", implode("\n", $lines)), "\n";

    echo "-- browser\n";
    $env = getenv();
    $env["QON_NPM"] = realpath(__DIR__ . "/../include/npm");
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
exec("rm -rf " . escapeshellarg(sys_get_temp_dir() . "/qon-tag-browser-" . md5(__DIR__)));
?>
--EXPECT--
-- markup
true <option value="jp" selected="selected">
true <input type="checkbox" id="agree" name="agree" value="yes" checked="checked">
true <textarea id="body" name="body">x&lt;y</textarea>
true <input type="password" id="password" name="password">
true <select id="tags" name="tags[]" multiple="multiple">
true true
css/app: minified copy smaller: true
js/app: minified copy smaller: true
-- Nu Html Checker
status 0

-- browser
{
 "title": "Helpers - Form",
 "color": "rgb(1, 2, 3)",
 "scripts": "ran yes",
 "pages": "« ‹ 1 active:2 3 4 › »",
 "tagsFirst": "b",
 "error": "Please give a valid e-mail address",
 "shownAgain": {
  "token": "t0k3n",
  "name": "Ann <b>&\"",
  "email": "not-an-email",
  "password": "",
  "agree": true,
  "plan": "pro",
  "body": "Hello <world>\nline 2",
  "country": "de",
  "tags": "a,c"
 },
 "afterRedirect": {
  "path": "/",
  "alerts": [
   "×Saved Ann <b>&\""
  ]
 },
 "afterReload": 0
}
