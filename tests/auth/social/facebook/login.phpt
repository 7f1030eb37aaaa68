--TEST--
Facebook login against a loopback HTTPS fake: URL with state, code exchange, profile, field map, failures
--SKIPIF--
<?php require __DIR__ . '/../../../include/social.inc'; if ($r = social_missing()) die("skip $r"); social_fake_launch(__DIR__ . '/tmp-login'); ?>
--INI--
curl.cainfo={PWD}/tmp-login/ca.pem
error_reporting=-1
--FILE--
<?php
require __DIR__ . '/../../../include/social.inc';
$fake = social_fake_start();
$di = new Qon\Di();
$config = ['client_id' => 'app id', 'client_secret' => 's&cret', 'redirect_uri' => 'https://app.test/cb?x=1&y=2',
           'api_host' => $fake['host'], 'dialog_host' => $fake['host'], 'timeout' => 2];
$profile = ['id' => '1001', 'name' => 'Ann', 'email' => null, 'gender' => 'female', 'link' => 'https://fb/ann'];
$good = ['/oauth/access_token' => ['body' => '{"access_token":"tok+1"}'], '/me' => ['body' => json_encode($profile)]];

// The login URL: every value encoded once, and a fresh state kept in the session.
$fb = new Qon\Auth\Social\Facebook($config);
$url = $fb->getAuthUrl();
parse_str(parse_url($url, PHP_URL_QUERY), $q);
echo parse_url($url, PHP_URL_PATH), ' ', implode(',', array_keys($q)), "\n";
var_dump($q['redirect_uri'] === $config['redirect_uri'], $q['client_id'], $q['scope'], $q['state'] === $_SESSION['auth_social_facebook_state']);
var_dump(strpos($url, 'redirect_uri=https%3A%2F%2Fapp.test%2Fcb%3Fx%3D1%26y%3D2&') !== false);

function callback(array $config, array $get, ?string $state): array {
    global $fake;
    $_GET = $get;
    if ($state !== null) $_SESSION['auth_social_facebook_state'] = $state;
    $fb = new Qon\Auth\Social\Facebook($config);
    $ok = (new Qon\Auth\Social($fb))->authenticate();
    return [$ok, $fb, array_map(fn($r) => $r['path'] . '?' . $r['query'], social_requests($fake))];
}

echo "-- success\n";
social_routes($fake, $good);
[$ok, $fb, $reqs] = callback($config, ['code' => 'c&1', 'state' => 'S1'], 'S1');
var_dump($ok, $fb->getAccessToken());
echo implode("\n", $reqs), "\n";
$s = new Qon\Auth\Social($fb);
var_dump($s->get('socialId'), $s->get('id'), $s->get('sex'), $s->get('socialPage'), $s->get('missing', 'x'),
         $fb->has('email'), $s->getEmail('x'), $s->hasName(), $fb->getImage() === "http://{$fake['host']}/1001/picture?type=large");
var_dump(isset($_SESSION['auth_social_facebook_state']));
echo "-- a second authenticate reuses the token\n";
var_dump($fb->authenticate(), array_column(social_requests($fake), 'path'));

echo "-- refused before any request\n";
social_routes($fake, $good);
foreach ([
    'no code' => [['state' => 'S'], 'S'],
    'state differs' => [['code' => 'c', 'state' => 'T'], 'S'],
    'no state kept' => [['code' => 'c', 'state' => 'S'], null],
    'state not a string' => [['code' => 'c', 'state' => ['S']], 'S'],
] as $case => [$get, $kept]) {
    unset($_SESSION['auth_social_facebook_state']);
    [$ok, $fb, $reqs] = callback($config, $get, $kept);
    printf("%-20s %s %d requests, userInfo %s\n", $case, var_export($ok, true), count($reqs), var_export($fb->get('id'), true));
}

echo "-- provider answers that fail the login\n";
foreach ([
    'error page' => [['/oauth/access_token' => ['status' => 400, 'body' => '{"error":"bad code"}']], 1],
    'not json' => [['/oauth/access_token' => ['body' => '<html>oops']], 1],
    'truncated' => [['/oauth/access_token' => ['body' => '{"access_token":"t"}', 'truncate' => true]], 1],
    'slow' => [['/oauth/access_token' => ['body' => '{"access_token":"t"}', 'delay' => 4]], 1],
    'deep json' => [['/oauth/access_token' => ['body' => str_repeat('[', 600) . str_repeat(']', 600)]], 1],
    'profile without id' => [['/me' => ['body' => '{"name":"x"}']] + $good, 2],
    'profile truncated' => [['/me' => ['body' => json_encode($profile), 'truncate' => true]] + $good, 2],
] as $case => [$routes, $expected]) {
    social_routes($fake, $routes);
    $t = microtime(true);
    [$ok, $fb, $reqs] = callback($config, ['code' => 'c', 'state' => 'S'], 'S');
    printf("%-20s %s %d/%d requests, token %s, userInfo %s%s\n", $case, var_export($ok, true), count($reqs), $expected,
           var_export($fb->getAccessToken(), true), var_export($fb->get('id'), true), microtime(true) - $t < 3.5 ? '' : ' (too slow)');
}

echo "-- token set beforehand: only the profile\n";
social_routes($fake, $good);
$_GET = ['code' => ''];
$fb = (new Qon\Auth\Social\Facebook($config))->setAccessToken('pre');
var_dump($fb->authenticate());
echo implode("\n", array_map(fn($r) => $r['path'] . '?' . $r['query'], social_requests($fake))), "\n";

echo "-- options\n";
$fb = new Qon\Auth\Social\Facebook(['scope' => '', 'fields' => ''] + $config);
parse_str(parse_url($fb->getAuthUrl(), PHP_URL_QUERY), $q);
var_dump($q['scope']);
$_GET = ['code' => 'c'];
$fb->setAccessToken('t')->authenticate();
var_dump(social_requests($fake)[0]['params']);
social_fake_stop($fake);
?>
--EXPECT--
/dialog/oauth client_id,redirect_uri,response_type,scope,state
bool(true)
string(6) "app id"
string(20) "email,public_profile"
bool(true)
bool(true)
-- success
bool(true)
string(5) "tok+1"
/oauth/access_token?client_id=app%20id&redirect_uri=https%3A%2F%2Fapp.test%2Fcb%3Fx%3D1%26y%3D2&client_secret=s%26cret&code=c%261
/me?access_token=tok%2B1&fields=id%2Cname%2Cemail%2Cgender%2Clink%2Cverified%2Cfirst_name%2Clast_name%2Cbirthday%2Clocale%2Ctimezone
string(4) "1001"
string(4) "1001"
string(6) "female"
string(14) "https://fb/ann"
string(1) "x"
bool(true)
NULL
NULL
bool(true)
bool(false)
-- a second authenticate reuses the token
bool(true)
array(1) {
  [0]=>
  string(3) "/me"
}
-- refused before any request
no code              false 0 requests, userInfo NULL
state differs        false 0 requests, userInfo NULL
no state kept        false 0 requests, userInfo NULL
state not a string   false 0 requests, userInfo NULL
-- provider answers that fail the login
error page           false 1/1 requests, token NULL, userInfo NULL
not json             false 1/1 requests, token NULL, userInfo NULL
truncated            false 1/1 requests, token NULL, userInfo NULL
slow                 false 1/1 requests, token NULL, userInfo NULL
deep json            false 1/1 requests, token NULL, userInfo NULL
profile without id   false 2/2 requests, token 'tok+1', userInfo NULL
profile truncated    false 2/2 requests, token 'tok+1', userInfo NULL
-- token set beforehand: only the profile
bool(true)
/me?access_token=pre&fields=id%2Cname%2Cemail%2Cgender%2Clink%2Cverified%2Cfirst_name%2Clast_name%2Cbirthday%2Clocale%2Ctimezone
-- options
string(0) ""
array(2) {
  ["access_token"]=>
  string(1) "t"
  ["fields"]=>
  string(0) ""
}
