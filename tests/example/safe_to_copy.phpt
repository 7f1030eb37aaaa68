--TEST--
The example is safe to copy: form input stored as typed and escaped once where shown, odd paths answered without an error, session and remember cookies kept from scripts
--SKIPIF--
<?php
require __DIR__ . "/../include/webroad.inc";
if ($why = webroad_unbuilt() ?? webroad_missing(['curl'])) die("skip $why");
?>
--INI--
pcre.jit=0
--FILE--
<?php
require __DIR__ . "/../include/webroad.inc";
$server = webroad_builtin(__DIR__ . "/../../example/public/index.php");
$jar = $server['tmp'] . "/jar";
$keep = ['-b', $jar, '-c', $jar];
// Text with quotes and markup comes back escaped exactly once.
webroad_get($server, "/guestbook", array_merge($keep, ['--data-urlencode', "text=Tom's <b>\"x\"</b> & co"]));
preg_match_all('{<li>(.*?)</li>}', webroad_get($server, "/guestbook", $keep), $m);
echo "guestbook: ", implode(" | ", $m[1]), "\n";
webroad_get($server, "/remember", array_merge($keep, ['--data-urlencode', "name=Tom's <i>"]));
preg_match('{<h1>(.*?)</h1>}', $home = webroad_get($server, "/", $keep), $h);
preg_match('{<input[^>]*name="name"[^>]*>}', $home, $field);
echo "home: $h[1]\n", "field: ", preg_match('{value="Tom&(#039|apos);s &lt;i&gt;"}', $field[0]) ? "pre-filled, escaped once" : $field[0], "\n";
// Odd paths: no deprecation turned into an error page, no file outside public/.
foreach (["//posts", "//", "///hello/x", "/%2e%2e/config/app.ini", "/posts?x=//y"] as $path) {
    $out = webroad_get($server, $path, [], []);
    echo "$path: ", strtok($out, "\n"), str_contains($out, "crypt_key") ? " SECRETS SHOWN" : "", "\n";
}
// The cookies' attributes as the server sends them.
$heads = webroad_get($server, "/visits", ['-H', 'Cookie: x=1'], ['set-cookie']);
preg_match('/^set-cookie: (PHPSESSID=[^;]*)(.*)$/mi', $heads, $c);
echo "session cookie:", strtolower(str_replace(' ', '', $c[2])), "\n";
$heads = webroad_get($server, "/remember", ['-d', 'name=Ada'], ['set-cookie']);
preg_match('/^set-cookie: name=[^;]*(.*)$/mi', $heads, $c);
echo "name cookie:", stripos($c[1], "httponly") !== false ? " httponly" : " readable by scripts", "\n";
webroad_stop($server);
?>
--EXPECT--
guestbook: Tom&#039;s &lt;b&gt;&quot;x&quot;&lt;/b&gt; &amp; co
home: Hello, Tom&#039;s &lt;i&gt;
field: pre-filled, escaped once
//posts: 404 Not Found
//: 404 Not Found
///hello/x: 404 Not Found
/%2e%2e/config/app.ini: 404 Not Found
/posts?x=//y: 200 OK
session cookie:;path=/;httponly;samesite=lax
name cookie: httponly
