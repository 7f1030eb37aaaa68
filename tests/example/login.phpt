--TEST--
The example application's login page, members-only page and logout through the built-in web server: refused logins, the members' redirect, remember-me in a new session, the adduser task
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
require __DIR__ . "/../include/webroad.inc";
$example = realpath(__DIR__ . "/../../example");
@unlink(sys_get_temp_dir() . "/qon-example-" . md5("$example/public") . ".sqlite");
// The console task adds users; the password comes on standard input.
function adduser(string $name, string $password): string {
    global $example;
    $cmd = [PHP_BINARY, '-d', 'extension=' . getenv('QON_SO'), '-d', 'qon.cli_colors=0', "$example/cli.php", '--action=adduser', "--name=$name"];
    $p = proc_open($cmd, [['pipe', 'r'], ['pipe', 'w'], ['pipe', 'w']], $pipes);
    fwrite($pipes[0], "$password\n");
    fclose($pipes[0]);
    $out = stream_get_contents($pipes[1]) . stream_get_contents($pipes[2]);
    return "exit " . proc_close($p) . ": " . trim($out);
}
echo adduser("ann", "correct horse"), "\n", adduser("", "x"), "\n", adduser("cy", ""), "\n";
$server = webroad_builtin("$example/public/index.php");
$jar = $server['tmp'] . "/jar";
function page(string $path, array $args = []): void {
    global $server, $jar;
    $out = webroad_get($server, $path, array_merge(['-b', $jar, '-c', $jar], $args), ['location']);
    [$head, $body] = explode("\n\n", preg_replace("/\n(?=<)/", "\n\n", $out, 1), 2) + [1 => ""];
    echo "$path: ", str_replace("\n", " ", trim($head));
    foreach (['{<h1>(.*?)</h1>}', '{<p class="error">(.*?)</p>}', '{id="username" value="(.*?)"}', '{(You have logged in .*?)\.}'] as $re) {
        if (preg_match($re, $body, $m)) echo " | $m[1]";
    }
    echo "\n";
}
$post = fn(array $fields) => array_merge(...array_map(fn($k, $v) => ['--data-urlencode', "$k=$v"], array_keys($fields), $fields));
page("/members");
page("/login");
page("/login", $post(["username" => "ann", "password" => "wrong"]));
page("/login", $post(["username" => "<ann> \"x\"", "password" => "correct horse"]));
page("/login", ['-d', 'username[]=ann', '-d', 'password=correct horse']);
page("/login", ['-d', 'username=ann', '-d', 'password[]=correct horse']);
page("/login", $post(["username" => "ann", "password" => "correct horse"]));
page("/members");
page("/login");
page("/logout");
page("/logout", ['-X', 'POST']);
page("/members");
echo "-- remember me\n";
page("/login", $post(["username" => "ann", "password" => "correct horse", "remember" => "1"]));
$cookie = null;
foreach (file($jar) as $line) if (preg_match('/^#HttpOnly_\S+(?:\t\S*){4}\tauth_autologin\t(\S+)/', $line, $m)) $cookie = $m[1];
echo "remember-me cookie kept from scripts: ", var_export($cookie !== null, true), "\n";
file_put_contents($jar, "127.0.0.1\tFALSE\t/\tFALSE\t0\tauth_autologin\t$cookie\n");
page("/members");
page("/logout", ['-X', 'POST']);
file_put_contents($jar, "127.0.0.1\tFALSE\t/\tFALSE\t0\tauth_autologin\t$cookie\n");
page("/members");
webroad_stop($server);
?>
--EXPECT--
exit 0: User ann can log in.
exit 2: Give a user name (--name=...) and a password on standard input
exit 2: Give a user name (--name=...) and a password on standard input
/members: 302 Found location: /login
/login: 200 OK | Log in | 
/login: 200 OK | Log in | Wrong user name or password. | ann
/login: 200 OK | Log in | Wrong user name or password. | &lt;ann&gt; &quot;x&quot;
/login: 200 OK | Log in | Wrong user name or password. | 
/login: 200 OK | Log in | Wrong user name or password. | ann
/login: 302 Found location: /members
/members: 200 OK | Welcome, ann | You have logged in 1 time
/login: 302 Found location: /members
/logout: 405 Method Not Allowed Method Not Allowed
/logout: 302 Found location: /login
/members: 302 Found location: /login
-- remember me
/login: 302 Found location: /members
remember-me cookie kept from scripts: true
/members: 200 OK | Welcome, ann | You have logged in 3 times
/logout: 302 Found location: /login
/members: 302 Found location: /login