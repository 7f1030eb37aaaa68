--TEST--
Qon\Mvc\FastRouter serving the web road under nginx with two php-fpm pools: the pattern router's pages, optional segments, UTF-8, a route cache written by one pool and read by the other
--SKIPIF--
<?php
require __DIR__ . "/../../include/webroad.inc";
if ($why = webroad_unbuilt() ?? webroad_missing(['curl', 'nginx', 'php-fpm'])) die("skip $why");
?>
--INI--
; the memory check cannot follow PCRE's JIT code
pcre.jit=0
--FILE--
<?php
require __DIR__ . "/../../include/webroad.inc";
// The front script caches its routes in the pools' temporary folder.
$dir = webroad_tmpdir();
$cache = "$dir/qon-fastroad-routes.php";
$server = webroad_fpm(__DIR__ . "/../../include/webroad/public/fast.php", ['a', 'b'], ['ini' => ['sys_temp_dir' => $dir]]);
echo "cache before: ", var_export(file_exists($cache), true), "\n";
// Consecutive requests alternate between the pools: the first one writes
// the cache, the other pool's process reads it.
foreach (['/hello/first', '/hello/second'] as $path) echo "== $path\n", webroad_get($server, $path, [], ['x-pool']), "\n";
echo "cache after: ", substr(file_get_contents($cache), 0, 19), "\n";
$written = filemtime($cache) . ' ' . fileinode($cache);
webroad_road($server);
$cases = [
    ['/archive/2024', []], ['/archive/2024/05/17', []], ['/archive/2024/5', []], ['/archive/2024', ['-X', 'POST']],
    ['/archive/2024/05', ['-I']], ['/gr%C3%BC%C3%9Fe/J%C3%BCrgen', []], ['/gr%C3%BCsse/x', []],
];
foreach ($cases as [$path, $args]) echo "== $path ", implode(' ', $args), "\n", webroad_get($server, $path, $args), "\n";
clearstatcache();
echo "cache rewritten: ", var_export(filemtime($cache) . ' ' . fileinode($cache) !== $written, true), "\n";
webroad_stop($server);
webroad_rmtree($dir);
?>
--EXPECT--
cache before: false
== /hello/first
200 OK
x-pool: a
Hello, first!
== /hello/second
200 OK
x-pool: b
Hello, second!
cache after: <?php return array 
== / 
200 OK
<html><title>Home</title><body><h1>Welcome</h1>
</body></html>

== /hello/World 
200 OK
Hello, World!
== /hello/J%C3%BCrgen 
200 OK
Hello, Jürgen!
== /hello/a%20b 
200 OK
Hello, a b!
== /users/42 
200 OK
<html><title>User</title><body><p>User #42</p>
</body></html>

== /users/abc 
404 Not Found
Not Found
== /nowhere 
404 Not Found
Not Found
== /%ff%fe 
404 Not Found
Not Found
== /submit 
405 Method Not Allowed
Method Not Allowed
== /submit -X POST
200 OK
submitted
== /cyclic 
508 Loop Detected
Loop Detected
== /missing-action 
404 Not Found
Not Found
== /ghost 
404 Not Found
Not Found
== /guard 
403 Forbidden

== /boom 
500 Internal Server Error
Error page: it broke &lt;here&gt;
== / -I
200 OK

== /hello/head -I
200 OK

== /form 
200 OK
<html><title>Form</title><body><form method="post"><input name="text"></form>
</body></html>

== /form -L -d text=hi there -b JAR -c JAR
200 OK
You said: hi there
== /hello/(6000 x)
200 OK, body 6008 bytes
== /loop x18
302 302 302 302 302 302 302 302 302 302 302 302 302 302 302 302 310 302
== /archive/2024 
200 OK
<html><title>Archive</title><body><p>Archive 2024 / all / all</p>
</body></html>

== /archive/2024/05/17 
200 OK
<html><title>Archive</title><body><p>Archive 2024 / 05 / 17</p>
</body></html>

== /archive/2024/5 
404 Not Found
Not Found
== /archive/2024 -X POST
405 Method Not Allowed
Method Not Allowed
== /archive/2024/05 -I
200 OK

== /gr%C3%BC%C3%9Fe/J%C3%BCrgen 
200 OK
Hello, Jürgen!
== /gr%C3%BCsse/x 
404 Not Found
Not Found
cache rewritten: false