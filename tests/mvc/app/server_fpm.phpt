--TEST--
The web road end to end under nginx with php-fpm: the same answers as under the built-in server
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
$server = webroad_fpm(__DIR__ . "/../../include/webroad/public/index.php");
webroad_road($server);
webroad_stop($server);
?>
--EXPECT--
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
