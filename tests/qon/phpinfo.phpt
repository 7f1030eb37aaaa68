--TEST--
Module: the phpinfo block (contacts that point at the guide, the date of the build), and nothing printed at start-up
--FILE--
<?php
$so = getenv("QON_SO");
$php = escapeshellarg(PHP_BINARY) . " -n -d error_reporting=-1 -d display_startup_errors=1 -d extension=" . escapeshellarg($so);
$info = shell_exec("$php --ri qon");
echo preg_replace('/^Build Date => .*$/m', 'Build Date => DATE', $info);
var_dump(shell_exec("$php -r '' 2>&1"));
// The guide the contact rows name is there.
var_dump(is_file(__DIR__ . "/../../docs/README.md"));
// The build date: SOURCE_DATE_EPOCH's when the build set it, otherwise the
// time the module was compiled: after its entry's source was written and
// before the module file was (the compiler writes local time: a day's slack).
preg_match('/^Build Date => ([A-Z][a-z]{2} [ 0-9]\d \d{4} \d\d:\d\d:\d\d)$/m', $info, $m);
$date = DateTime::createFromFormat("M j Y H:i:s", preg_replace('/ +/', ' ', $m[1]), new DateTimeZone("UTC"))->getTimestamp();
$root = dirname($so, 2);
$epoch = preg_match('/^SOURCE_DATE_EPOCH=(\d+)$/m', (string)@file_get_contents("$root/build/qon-sources"), $e) ? (int)$e[1] : null;
if ($epoch !== null) {
    var_dump($date === $epoch);
} elseif (getenv("SOURCE_DATE_EPOCH") !== false && $date === (int)getenv("SOURCE_DATE_EPOCH")) {
    // A build whose record is elsewhere (the sanitizer build) made with it.
    var_dump(true);
} else {
    clearstatcache();
    $from = filemtime("$root/src/qon.cpp") - 86400;
    $to = filemtime($so) + 86400;
    var_dump($date >= $from && $date <= $to ?: "$m[1] is not within the build");
}
?>
--EXPECT--

qon


qon: a full-stack web framework for PHP, delivered as a native extension.
qon => enabled
Author => The qon developers
Version => 1.8.0
Build Date => DATE

homepage => none; the guide is docs/README.md in the source tree
email => none; the guide is docs/README.md in the source tree
freenode => none; the guide is docs/README.md in the source tree
twitter => none; the guide is docs/README.md in the source tree
packagist => none; the guide is docs/README.md in the source tree
github => none; the guide is docs/README.md in the source tree

Directive => Local Value => Master Value
qon.cli_colors => On => On
NULL
bool(true)
bool(true)
