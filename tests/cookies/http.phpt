--TEST--
Qon\Cookies: signed and encrypted cookies through a real browser round trip (php -S and curl with a cookie jar)
--SKIPIF--
<?php
exec('curl --version 2>/dev/null', $out, $rc);
if ($rc !== 0) die("skip curl is not available");
?>
--INI--
pcre.jit=0
--FILE--
<?php
$dir = sys_get_temp_dir() . '/qon-cookies-' . getmypid();
@mkdir($dir);
file_put_contents("$dir/app.php", <<<'PHP'
<?php
$di = new Qon\Di;
if (!(new ReflectionClass('Qon\Http\Request'))->isInstantiable()) {
    // Until the request class is available: the same user-agent reading.
    $di->set('request', new class { function getUserAgent() { return $_SERVER['HTTP_USER_AGENT'] ?? ''; } });
}
$di->set('crypt', new Qon\Crypt('application key'));
$cookies = new Qon\Cookies('application salt');
$plain = (new Qon\Cookies('application salt'))->setEncrypt(false);
switch ($_GET['step'] ?? '') {
    case 'set':
        $cookies->set('enc', 'hello world; with = and +');
        $cookies->set('empty', '');
        $cookies->set('zero', '0');
        $plain->set('tilde', 'a~b~c');
        $cookies->setPath('/')->setHttpOnly(true)->set('dated', 'd', 2000000000);
        echo "set\n";
        break;
    case 'get':
        // Answers are printed at the end: removals send headers.
        $seen = [];
        foreach (['enc', 'empty', 'zero', 'dated', 'absent'] as $k) $seen[$k] = $cookies->get($k, 'DEFAULT');
        $seen['tilde'] = $plain->get('tilde', 'DEFAULT');
        foreach ($seen as $k => $v) echo $k, "=", var_export($v, true), "\n";
        break;
    case 'raw':
        ksort($_COOKIE);
        foreach ($_COOKIE as $k => $v) echo $k, " ", preg_match('/^[0-9a-f]{40}~/', $v) ? 'signed' : 'UNSIGNED', "\n";
        break;
}
PHP);

$sock = stream_socket_server('tcp://127.0.0.1:0');
$port = (int)substr(strrchr(stream_socket_get_name($sock, false), ':'), 1);
fclose($sock);
$server = proc_open([PHP_BINARY, '-n', '-d', 'extension=' . getenv('QON_SO'), '-d', 'display_errors=1',
                     '-S', "127.0.0.1:$port", '-t', $dir],
                    [['file', '/dev/null', 'r'], ['file', '/dev/null', 'w'], ['file', '/dev/null', 'w']], $pipes);
for ($i = 0; $i < 100 && !($probe = @fsockopen('127.0.0.1', $port, $errno, $errstr, 0.1)); $i++) usleep(50000);
if ($probe) fclose($probe);

$jar = "$dir/jar.txt";
$curl = function (string $step, string $agent = 'test-agent/1') use ($port, $jar) {
    $cmd = 'curl -s --max-time 10 -D - -A ' . escapeshellarg($agent) . ' -b ' . escapeshellarg($jar) . ' -c ' . escapeshellarg($jar)
         . ' ' . escapeshellarg("http://127.0.0.1:$port/app.php?step=$step");
    $out = str_replace("\r", '', shell_exec($cmd));
    [$head, $body] = explode("\n\n", $out, 2) + ['', ''];
    preg_match_all('/^Set-Cookie: ([^=]*)=([^;]*)(.*)$/mi', $head, $m, PREG_SET_ORDER);
    $set = [];
    foreach ($m as [, $name, $value, $attrs]) {
        $set[] = $name . ($value === 'deleted' ? ' deleted' : ' set') . preg_replace('/expires=[^;]*; Max-Age=\d+/', 'expires', $attrs);
    }
    return ['set' => $set, 'body' => $body];
};
$jarValue = function (string $name) use ($jar) {
    foreach (file($jar) as $line) { $f = explode("\t", rtrim($line, "\n")); if (count($f) === 7 && $f[5] === $name) return $f[6]; }
    return null;
};

$r = $curl('set');
echo $r['body'], implode("\n", $r['set']), "\n--\n";
echo $curl('raw')['body'], "--\n";
$r = $curl('get');
echo $r['body'], "deleting: ", json_encode($r['set']), "\n--\n";

// The encrypted cookie's stored value is a payload, not the plain text.
$enc = urldecode($jarValue('enc'));
var_dump(strpos($enc, 'hello') === false, (new Qon\Crypt('application key'))->decrypt(substr($enc, 41)));

// Tampered in the jar: refused, and the server sends the deleting cookie.
// Some curl releases keep cookies that a response deletes, so the test
// takes the removed cookie out of the jar itself afterwards.
$text = file_get_contents($jar);
file_put_contents($jar, str_replace($jarValue('tilde'), str_replace('a~b', 'a~X', $jarValue('tilde')), $text));
$r = $curl('get');
echo $r['body'], implode("\n", $r['set']), "\n--\n";
file_put_contents($jar, preg_replace('/^.*\ttilde\t.*\n/m', '', file_get_contents($jar)));

// Another user agent: every signed cookie is refused and removed.
$r = $curl('get', 'other-agent/2');
echo $r['body'], implode("\n", $r['set']), "\n";

proc_terminate($server);
proc_close($server);
foreach (glob("$dir/*") as $f) unlink($f);
rmdir($dir);
--EXPECT--
set
enc set; path=/
empty set; path=/
zero set; path=/
tilde set; path=/
dated set; expires; path=/; HttpOnly
--
dated signed
empty signed
enc signed
tilde signed
zero signed
--
enc='hello world; with = and +'
empty=''
zero='0'
dated='d'
absent='DEFAULT'
tilde='a~b~c'
deleting: []
--
bool(true)
string(25) "hello world; with = and +"
enc='hello world; with = and +'
empty=''
zero='0'
dated='d'
absent='DEFAULT'
tilde='DEFAULT'
tilde deleted; expires; path=/
--
enc='DEFAULT'
empty='DEFAULT'
zero='DEFAULT'
dated='DEFAULT'
absent='DEFAULT'
tilde='DEFAULT'
enc deleted; expires; path=/
empty deleted; expires; path=/
zero deleted; expires; path=/
dated deleted; expires; path=/
