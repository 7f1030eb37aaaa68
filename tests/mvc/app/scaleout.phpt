--TEST--
Scale-out: two php-fpm pools behind one nginx upstream share sessions through Redis; the session and redirect counters stay right while requests alternate
--SKIPIF--
<?php
require __DIR__ . "/../../include/webroad.inc";
if ($why = webroad_unbuilt() ?? webroad_missing(['curl', 'nginx', 'php-fpm', 'redis'])) die("skip $why");
?>
--INI--
; the memory check cannot follow PCRE's JIT code
pcre.jit=0
--FILE--
<?php
require __DIR__ . "/../../include/webroad.inc";
$server = webroad_fpm(__DIR__ . "/../../include/webroad/public/index.php", ['a', 'b'], ['redis' => true]);
$jar = $server['tmp'] . '/jar';
$keep = ['-b', $jar, '-c', $jar];
$line = function (string $path) use ($server, $keep) {
    preg_match('/^(.*)\nx-pool: (\w+)\n(.*)$/s', webroad_get($server, $path, $keep, ['x-pool']), $m);
    return "$m[1] from pool $m[2]" . ($m[3] !== '' ? ": $m[3]" : '');
};
for ($i = 0; $i < 6; $i++) echo $line('/count'), "\n";
for ($i = 0; $i < 18; $i++) echo $line('/loop'), "\n";
echo $line('/count'), "\n";
// Another visitor has a session of their own.
echo webroad_get($server, '/count', [], []), "\n";
webroad_stop($server);
?>
--EXPECT--
200 OK from pool a: count 1
200 OK from pool b: count 2
200 OK from pool a: count 3
200 OK from pool b: count 4
200 OK from pool a: count 5
200 OK from pool b: count 6
302 Found from pool a
302 Found from pool b
302 Found from pool a
302 Found from pool b
302 Found from pool a
302 Found from pool b
302 Found from pool a
302 Found from pool b
302 Found from pool a
302 Found from pool b
302 Found from pool a
302 Found from pool b
302 Found from pool a
302 Found from pool b
302 Found from pool a
302 Found from pool b
310 Too Many Redirects from pool a: Too Many Redirects
302 Found from pool b
200 OK from pool a: count 7
200 OK
count 1
