--TEST--
The example site through the built-in web server: routed pages, a route parameter, a form that posts and redirects, layout, 404 and error pages
--SKIPIF--
<?php
require __DIR__ . "/../include/webroad.inc";
if ($why = webroad_unbuilt() ?? webroad_missing(['curl'])) die("skip $why");
?>
--INI--
; the memory check cannot follow PCRE's JIT code
pcre.jit=0
--FILE--
<?php
require __DIR__ . "/../include/webroad.inc";
$server = webroad_builtin(__DIR__ . "/../../example/public/index.php");
$jar = $server['tmp'] . "/jar";
$keep = ['-b', $jar, '-c', $jar];
// The status line, then the page's title and first heading (or the body).
function show(string $out): void {
    [$status, $body] = explode("\n", $out, 2) + [1 => ""];
    echo $status, "\n";
    if (preg_match('{<title>(.*?)</title>}s', $body, $t)) echo "  title: $t[1]\n";
    if (preg_match('{<h1>(.*?)</h1>}s', $body, $h)) echo "  h1: $h[1]\n";
    if (!$t && !$h && trim($body) !== "") echo "  ", trim($body), "\n";
}
foreach ([
    ["/", $keep], ["/hello/Ada", []], ["/hello/J%C3%BCrgen", []], ["/hello/%3Cb%3E", []],
    ["/guestbook", array_merge($keep, ['-L', '-d', 'text=first entry'])],
    ["/guestbook", array_merge($keep, ['-L', '--data-urlencode', 'text=second & more'])],
    ["/visits", $keep], ["/visits", $keep],
    ["/remember", array_merge($keep, ['-d', 'name=Ada'])], ["/", $keep],
    ["/json?x=1", []], ["/no/such/page", []], ["/hello", []], ["/crash", []],
] as [$path, $args]) {
    echo "== $path\n";
    show(webroad_get($server, $path, $args, []));
}
$book = webroad_get($server, "/guestbook", $keep);
preg_match_all('{<li>(.*?)</li>}', $book, $m);
echo "== guestbook entries\n", implode("\n", $m[1]), "\n";
echo "== /xml\n", str_contains(webroad_get($server, "/xml"), "<app>qon example</app>") ? "xml ok" : "xml missing", "\n";
echo "== /style.css\n", implode("\n", array_slice(explode("\n", webroad_get($server, "/style.css", [], ['content-type'])), 0, 2)), "\n";
// A new visitor whose browser sends a session id PHP refuses gets a fresh session.
echo "== bad session id\n";
show(webroad_get($server, "/visits", ['-H', 'Cookie: PHPSESSID=bad!id'], []));
webroad_stop($server);
?>
--EXPECT--
== /
200 OK
  title: Home · qon example
  h1: Hello, stranger
== /hello/Ada
200 OK
  title: Hello · qon example
  h1: Hello, Ada!
== /hello/J%C3%BCrgen
200 OK
  title: Hello · qon example
  h1: Hello, Jürgen!
== /hello/%3Cb%3E
200 OK
  title: Hello · qon example
  h1: Hello, &lt;b&gt;!
== /guestbook
200 OK
  title: Guestbook · qon example
  h1: Guestbook
== /guestbook
200 OK
  title: Guestbook · qon example
  h1: Guestbook
== /visits
200 OK
  Visits in this session: 1
== /visits
200 OK
  Visits in this session: 2
== /remember
302 Found
== /
200 OK
  title: Home · qon example
  h1: Hello, Ada
== /json?x=1
200 OK
  {"app":"qon example","method":"GET","query":{"x":"1"},"ajax":false}
== /no/such/page
404 Not Found
  title: Not found · qon example
  h1: Not found
== /hello
404 Not Found
  title: Not found · qon example
  h1: Not found
== /crash
500 Internal Server Error
  title: Error
  h1: Something went wrong
== guestbook entries
first entry
second &amp; more
== /xml
xml ok
== /style.css
200 OK
content-type: text/css; charset=UTF-8
== bad session id
200 OK
  Visits in this session: 1
