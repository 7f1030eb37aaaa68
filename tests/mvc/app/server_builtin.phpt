--TEST--
The web road end to end under the built-in web server: routes with parameters, silent 404/405/508, redirects with a cookie jar, HEAD, encoded URIs
--SKIPIF--
<?php
require __DIR__ . "/../../include/webroad.inc";
if ($why = webroad_unbuilt() ?? webroad_missing(['curl'])) die("skip $why");
?>
--FILE--
<?php
require __DIR__ . "/../../include/webroad.inc";
$server = webroad_builtin(__DIR__ . "/../../include/webroad/public/index.php");
webroad_road($server);
webroad_stop($server);
?>
--EXPECT--
