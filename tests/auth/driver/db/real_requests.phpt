--TEST--
Qon\Auth\Driver\Db in real requests (built-in web server, curl cookie jar): log in, reload, log out; remember-me in a new session, rotated on use; tampered, oversized, expired and foreign cookies log nobody in; hostile form fields
--EXTENSIONS--
pdo_sqlite
--SKIPIF--
<?php
require __DIR__ . "/../../../include/webroad.inc";
if ($why = webroad_missing(['curl'])) die("skip $why");
?>
--INI--
pcre.jit=0
--FILE--
<?php
require __DIR__ . "/../../../include/webroad.inc";
require __DIR__ . "/../../../include/auth.inc";
// The auth fixture's tables, copied from memory into a file the server opens.
$file = sys_get_temp_dir() . "/qon-auth-real-" . md5(__DIR__) . "-" . getmypid() . ".sqlite";
@unlink($file);
[$db] = qon_auth_db(null);
$db->getClient()->exec("VACUUM INTO " . $db->getClient()->quote($file));
$pdo = new PDO("sqlite:$file");
putenv("QON_AUTH_DB=$file");
$server = webroad_builtin(__DIR__ . "/fixtures/front.php");
$jar = $server['tmp'] . "/jar";
$ua = ['-A', 'Browser/1'];

function req(string $path, array $args = []): string {
    global $server, $jar, $ua;
    $out = webroad_get($server, $path, array_merge($ua, ['-b', $jar, '-c', $jar], $args), []);
    return trim(str_replace("\n", " | ", trim($out)));
}
// The jar's cookies by name (curl's Netscape format; HttpOnly ones carry a prefix).
function jar(): array {
    global $jar;
    $cookies = [];
    foreach (is_file($jar) ? file($jar, FILE_IGNORE_NEW_LINES) : [] as $line) {
        $f = explode("\t", preg_replace('/^#HttpOnly_/', '', $line));
        if (count($f) === 7 && $line[0] !== '#' || str_starts_with($line, '#HttpOnly_')) $cookies[$f[5]] = $f[6];
    }
    return $cookies;
}
// A new browser session holding exactly these cookies.
function browser(array $cookies): void {
    global $jar;
    $lines = array_map(fn($n, $v) => "127.0.0.1\tFALSE\t/\tFALSE\t0\t$n\t$v", array_keys($cookies), $cookies);
    file_put_contents($jar, implode("\n", $lines) . "\n");
}
$tokens = fn() => $pdo->query("SELECT token FROM user_tokens ORDER BY id")->fetchAll(PDO::FETCH_COLUMN);

echo "== session login\n";
foreach ([
    ['/me', []],
    ['/login', ['-d', 'username=ann', '-d', 'password=wrong']],
    ['/login', ['-d', 'username=nobody', '-d', 'password=x']],
    ['/login', ['-d', 'username=bob', '-d', 'password=bobbob']],
    ['/login', ['-d', 'username[]=ann', '-d', 'password=annann']],
    ['/login', ['-d', 'username=ann', '-d', 'password[]=annann']],
    ['/me', []],
    ['/login', ['-d', 'username=ann', '-d', 'password=annann']],
    ['/me', []], ['/me', []],
    ['/logout', []], ['/me', []], ['/logout', []],
] as [$path, $args]) {
    echo "$path ", implode(" ", array_filter($args, fn($a) => $a !== '-d')), ": ", req($path, $args), "\n";
}
$before = jar()['PHPSESSID'] ?? '';
req('/login', ['-d', 'username=ann', '-d', 'password=annann']);
echo "session id changed at login: ", var_export(($c = jar()['PHPSESSID'] ?? '') !== '' && $c !== $before, true), "\n";
echo "no remember cookie without remember: ", var_export(!isset(jar()['auth_autologin']), true), "\n";
req('/logout', ['-G', '-d', 'destroy=1']);
echo "after destroy: ", req('/me'), "\n";

echo "== remember-me\n";
echo req('/login', ['-d', 'username=ann', '-d', 'password=annann', '-d', 'remember=1']), "\n";
$first = jar()['auth_autologin'] ?? null;
$issued = $tokens();
echo "cookie set: ", var_export($first !== null, true), ", tokens: ", count($issued), "\n";
// a new browser session holding only the remember-me cookie
browser(['auth_autologin' => $first]);
echo "new session: ", req('/me'), "\n";
$second = jar()['auth_autologin'] ?? null;
$now = $tokens();
echo "cookie rotated: ", var_export($second !== null && $second !== $first, true), ", token rotated in place: ",
     var_export(count($now) === 1 && $now !== $issued, true), "\n";
echo "reload in that session: ", req('/me'), "\n";
// the old cookie, replayed in another new session, no longer logs in
browser(['auth_autologin' => $first]);
echo "replayed old cookie: ", req('/me'), "\n";
browser(['auth_autologin' => $second]);
echo "current cookie: ", req('/me'), "\n";
$third = jar()['auth_autologin'];
// tampered values, an oversized one, another browser: nobody, and the token stays
foreach ([
    'tampered' => [substr($third, 0, -2) . (substr($third, -2) === 'aa' ? 'bb' : 'aa'), $ua],
    'garbage' => ['%00%ff<>', $ua],
    'oversized' => [str_repeat('A', 8000), $ua],
    'other browser' => [$third, ['-A', 'Other/2']],
] as $what => [$value, $agent]) {
    browser(['auth_autologin' => $value]);
    $ua = $agent;
    echo "$what: ", req('/me'), "\n";
    $ua = ['-A', 'Browser/1'];
}
echo "tokens left: ", count($tokens()), "\n";
// an expired token logs nobody in and is deleted
browser(['auth_autologin' => $third]);
$pdo->exec("UPDATE user_tokens SET expires = " . (time() - 5));
echo "expired: ", req('/me'), ", tokens left: ", count($tokens()), "\n";

echo "== logout forgets the remember-me cookie\n";
browser([]);
req('/login', ['-d', 'username=ann', '-d', 'password=annann', '-d', 'remember=1']);
$cookie = jar()['auth_autologin'];
echo "tokens: ", count($tokens()), "\n";
echo preg_replace('/PHPSESSID=\w+/', 'PHPSESSID=...', webroad_get($server, '/logout', array_merge($ua, ['-b', $jar, '-c', $jar]), ['set-cookie'])), "\n";
echo "tokens: ", count($tokens()), "\n";
browser(['auth_autologin' => $cookie]);
echo "replayed after logout: ", req('/me'), "\n";
webroad_stop($server);
@unlink($file);
?>
--EXPECT--
== session login
/me : 200 OK | nobody
/login username=ann password=wrong: 200 OK | refused
/login username=nobody password=x: 200 OK | refused
/login username=bob password=bobbob: 200 OK | refused
/login username[]=ann password=annann: 200 OK | refused
/login username=ann password[]=annann: 200 OK | TypeError: Qon\Auth\Driver\Db::login(): Argument #2 ($password) must be of type string, array given
/me : 200 OK | nobody
/login username=ann password=annann: 200 OK | logged in
/me : 200 OK | ann login,admin
/me : 200 OK | ann login,admin
/logout : 200 OK | true
/me : 200 OK | nobody
/logout : 200 OK | true
session id changed at login: true
no remember cookie without remember: true
after destroy: 200 OK | nobody
== remember-me
200 OK | logged in
cookie set: true, tokens: 1
new session: 200 OK | ann login,admin
cookie rotated: true, token rotated in place: true
reload in that session: 200 OK | ann login,admin
replayed old cookie: 200 OK | nobody
current cookie: 200 OK | ann login,admin
tampered: 200 OK | nobody
garbage: 200 OK | nobody
oversized: 200 OK | nobody
other browser: 200 OK | nobody
tokens left: 1
expired: 200 OK | nobody, tokens left: 0
== logout forgets the remember-me cookie
tokens: 1
200 OK
set-cookie: auth_autologin=deleted; expires=Thu, 01 Jan 1970 00:00:01 GMT; Max-Age=0; path=/
set-cookie: PHPSESSID=...; path=/
true
tokens: 0
replayed after logout: 200 OK | nobody