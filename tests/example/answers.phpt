--TEST--
The example through the built-in web server and curl: HEAD answers as GET on every page, JSON of data that cannot be encoded is no half document
--EXTENSIONS--
pdo_sqlite
--SKIPIF--
<?php
require __DIR__ . "/../include/webroad.inc";
if ($why = webroad_unbuilt() ?? webroad_missing(['curl'])) die("skip $why");
?>
--INI--
pcre.jit=0
--FILE--
<?php
require __DIR__ . "/answers.inc";
$server = webroad_builtin(__DIR__ . "/../../example/public/index.php");
example_answers($server);
webroad_stop($server);
?>
--EXPECT--
== /guestbook
GET  200 OK, with a body
HEAD 200 OK
content-type: text/html;charset=UTF-8
== /login
GET  200 OK, with a body
HEAD 200 OK
content-type: text/html;charset=UTF-8
== /posts/1
GET  200 OK, with a body
HEAD 200 OK
content-type: text/html;charset=UTF-8
== /
GET  200 OK, with a body
HEAD 200 OK
content-type: text/html;charset=UTF-8
== /hello/Ada
GET  200 OK, with a body
HEAD 200 OK
content-type: text/html;charset=UTF-8
== /posts
GET  200 OK, with a body
HEAD 200 OK
content-type: text/html;charset=UTF-8
== /no/such/page
GET  404 Not Found, with a body
HEAD 404 Not Found
content-type: text/html;charset=UTF-8
== /json?a=%ff
200 OK
content-type: application/json;charset=utf-8
|
== /json?a=ok
200 OK
content-type: application/json;charset=utf-8
{"app":"qon example","method":"GET","query":{"a":"ok"},"ajax":false}|
