--TEST--
Websocket params, console lines through the "console" service, uptime and memory texts, raw I/O
--FILE--
<?php
// A stand-in for the console application: the one method the lines use.
class FakeConsole {
    function color($text, $color, $decoration, $bg) { return "<$color;$decoration;$bg>" . $text; }
}
$w = new Qon\Cli\Websocket\Websocket;
var_dump($w->getParams(), $w->getParam('sleep', 5000));
$w->setParams(['sleep' => null, 'verbose' => false]);
var_dump($w->getParam('sleep', 5000));

// Verbose off: nothing printed, no container needed.
var_dump($w->info('quiet') === $w);
$w->setParams(['verbose' => true, 'date_format' => '\T']);
try { $w->info('x'); } catch (RuntimeException $e) { echo get_class($e), ': ', $e->getMessage(), "\n"; }
$di = new Qon\Di;
$di->set('console', new FakeConsole);
foreach (['info', 'success', 'warning', 'error'] as $m) $w->$m($m);
$w->console('plain');
$w->console('styled', 35, 1, 44);
echo "\n";

// Texts of the uptime and memory use.
$_SERVER['REQUEST_TIME_FLOAT'] = microtime(true) - 93784.5;
echo $w->getUptime(), "|\n";
$_SERVER['REQUEST_TIME_FLOAT'] = microtime(true) - 34560000;
echo $w->getUptime(), "|\n";
$_SERVER['REQUEST_TIME_FLOAT'] = microtime(true) - 120.2;
echo $w->getUptime(), "|\n";
var_dump(is_float($w->getUptime(false)), is_int($w->getMemoryUsage(false)));
echo preg_match('/^\d+(\.\d+)?(B|KB|MB)$/', $w->getMemoryUsage()) ? "memory text\n" : "wrong\n";

// Raw I/O.
[$a, $b] = stream_socket_pair(STREAM_PF_UNIX, STREAM_SOCK_STREAM, 0);
var_dump($w->sendClear($a, ''), $w->sendClear($a, "GET / HTTP/1.1\r\n\r\n"), $w->receiveClear($b));

$w->setParams(['verbose' => false, 'date_format' => '\E\n\d']);
$w->console('last line', 31, 0, null, true);
echo "not reached\n";
?>
--EXPECT--
NULL
int(5000)
NULL
bool(true)
RuntimeException: Trying to call method get on a non-object
<36;0;0>T info
<32;0;0>T success
<33;0;0>T warning
<31;0;0>T error
<0;0;0>T plain
<35;1;44>T styled

1d 2h 3m 4s|
1Y 1M 10d |
2m |
bool(true)
bool(true)
memory text
bool(false)
bool(true)
string(18) "GET / HTTP/1.1

"
End last line
