--TEST--
The web road end to end under nginx with php-fpm: the same answers as under the built-in server
--SKIPIF--
<?php
require __DIR__ . "/../../include/webroad.inc";
if ($why = webroad_unbuilt() ?? webroad_missing(['curl', 'nginx', 'php-fpm'])) die("skip $why");
?>
--FILE--
<?php
require __DIR__ . "/../../include/webroad.inc";
$server = webroad_fpm(__DIR__ . "/../../include/webroad/public/index.php");
webroad_road($server);
webroad_stop($server);
?>
--EXPECT--
