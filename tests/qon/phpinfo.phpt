--TEST--
Module: the phpinfo block, and nothing printed at start-up
--FILE--
<?php
$php = escapeshellarg(PHP_BINARY) . " -n -d error_reporting=-1 -d display_startup_errors=1 -d extension=" . escapeshellarg(getenv("QON_SO"));
echo preg_replace('/^Build Date => .*$/m', 'Build Date => DATE', shell_exec("$php --ri qon"));
var_dump(shell_exec("$php -r '' 2>&1"));
var_dump(preg_match('/^Build Date => [A-Z][a-z]{2} [ 0-9]\d \d{4} \d\d:\d\d:\d\d$/m', shell_exec("$php --ri qon")));
?>
--EXPECTF--

qon


qon: a full-stack web framework for PHP, delivered as a native extension.
qon => enabled
Author => The qon developers
Version => 1.8.0
Build Date => DATE

homepage => %s
email => %s
freenode => %s
twitter => %s
packagist => %s
github => %s

Directive => Local Value => Master Value
qon.cli_colors => On => On
NULL
int(1)
