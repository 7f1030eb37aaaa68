--TEST--
Twitter OAuth 1.0a login against a loopback HTTPS fake; every signature checked by oauthlib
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
$config = ['client_id' => 'consumer key', 'client_secret' => 'c s&cret~', 'redirect_uri' => 'https://app.test/cb?a=1&b=~x y',
           'api_host' => $fake['host'], 'site_host' => 'site.test', 'timeout' => 2];
function show(array $fake): void {
    foreach (social_requests($fake) as $r) {
        printf("%s %s valid=%s oauth_token=%s\n  %s\n", $r['method'], $r['path'], var_export($r['oauth1_valid'] ?? null, true),
               var_export($r['params']['oauth_token'] ?? null, true), implode(',', array_keys($r['params'])));
    }
}

echo "-- temporary credentials and the login URL\n";
social_routes($fake, ['/oauth/request_token' => ['body' => 'oauth_token=req%2Btok&oauth_token_secret=req-secret&oauth_callback_confirmed=true',
                                                'oauth1' => ['client_secret' => 'c s&cret~', 'token_secret' => '']]]);
$tw = new Qon\Auth\Social\Twitter($config);
var_dump($tw->getResponseType(), $tw->getAuthUrl() === "https://{$fake['host']}/oauth/authenticate?oauth_token=req%2Btok");
$reqs = social_requests($fake);
var_dump($reqs[0]['oauth1_valid'], $reqs[0]['params']['oauth_callback'] === $config['redirect_uri'], $reqs[0]['params']['oauth_token']);
var_dump($_SESSION['auth_social_twitter_request_token']);

echo "-- callback: token credentials signed with the temporary secret, then the profile\n";
$profile = ['id' => 42, 'name' => 'Bo', 'screen_name' => 'bo_b', 'bdate' => '1.2.1990',
            'profile_image_url' => 'https://img.test/p_normal/a_normal.png'];
social_routes($fake, [
    '/oauth/access_token' => ['body' => 'oauth_token=acc-tok&oauth_token_secret=acc%26secret&screen_name=bo_b&user_id=42',
                              'oauth1' => ['client_secret' => 'c s&cret~', 'token_secret' => 'req-secret']],
    '/1.1/users/show.json' => ['body' => json_encode($profile),
                               'oauth1' => ['client_secret' => 'c s&cret~', 'token_secret' => 'acc&secret']],
]);
$_GET = ['oauth_token' => 'req+tok', 'oauth_verifier' => 'v&1'];
$tw = new Qon\Auth\Social\Twitter($config);
$s = new Qon\Auth\Social($tw);
var_dump($s->authenticate(), $tw->getAccessToken());
show($fake);
var_dump($s->get('socialId'), $s->get('birthday'), $tw->getSocialPage(), $tw->getImage(), isset($_SESSION['auth_social_twitter_request_token']));

echo "-- the token credentials are reused: only the profile\n";
var_dump($tw->authenticate());
show($fake);

echo "-- callbacks refused before any request\n";
foreach ([
    'no verifier' => [['oauth_token' => 'req+tok'], ['oauth_token' => 'req+tok', 'oauth_token_secret' => 'req-secret']],
    'other token' => [['oauth_token' => 'forged', 'oauth_verifier' => 'v'], ['oauth_token' => 'req+tok', 'oauth_token_secret' => 'req-secret']],
    'nothing issued' => [['oauth_token' => 'req+tok', 'oauth_verifier' => 'v'], null],
    'token array' => [['oauth_token' => ['req+tok'], 'oauth_verifier' => 'v'], ['oauth_token' => 'req+tok', 'oauth_token_secret' => 'req-secret']],
] as $case => [$get, $issued]) {
    $_GET = $get;
    unset($_SESSION['auth_social_twitter_request_token']);
    if ($issued) $_SESSION['auth_social_twitter_request_token'] = $issued;
    $tw = new Qon\Auth\Social\Twitter($config);
    printf("%-15s %s, %d requests\n", $case, var_export($tw->authenticate(), true), count(social_requests($fake)));
}

echo "-- answers that fail the login\n";
foreach ([
    'token missing a key' => ['/oauth/access_token' => ['body' => 'oauth_token=a&oauth_token_secret=b']],
    'token truncated' => ['/oauth/access_token' => ['body' => 'oauth_token=a&oauth_token_secret=b&screen_name=c', 'truncate' => true]],
    'token slow' => ['/oauth/access_token' => ['body' => 'oauth_token=a&oauth_token_secret=b&screen_name=c', 'delay' => 4]],
    'profile without id' => ['/oauth/access_token' => ['body' => 'oauth_token=a&oauth_token_secret=b&screen_name=c'],
                             '/1.1/users/show.json' => ['body' => '{"id_str":"1"}']],
    'profile not json' => ['/oauth/access_token' => ['body' => 'oauth_token=a&oauth_token_secret=b&screen_name=c'],
                           '/1.1/users/show.json' => ['body' => '{"id":']],
] as $case => $routes) {
    social_routes($fake, $routes);
    $_GET = ['oauth_token' => 'req+tok', 'oauth_verifier' => 'v'];
    $_SESSION['auth_social_twitter_request_token'] = ['oauth_token' => 'req+tok', 'oauth_token_secret' => 'req-secret'];
    $tw = new Qon\Auth\Social\Twitter($config);
    $t = microtime(true);
    printf("%-20s %s, %d requests, userInfo %s%s\n", $case, var_export($tw->authenticate(), true), count(social_requests($fake)),
           var_export($tw->get('id'), true), microtime(true) - $t < 3.5 ? '' : ' (too slow)');
}

echo "-- a failed temporary credentials request\n";
social_routes($fake, ['/oauth/request_token' => ['status' => 401, 'body' => 'Unauthorized']]);
var_dump((new Qon\Auth\Social\Twitter($config))->getAuthUrl() === "https://{$fake['host']}/oauth/authenticate?");
social_fake_stop($fake);
?>
--EXPECT--
-- temporary credentials and the login URL
string(11) "oauth_token"
bool(true)
bool(true)
bool(true)
string(0) ""
array(2) {
  ["oauth_token"]=>
  string(7) "req+tok"
  ["oauth_token_secret"]=>
  string(10) "req-secret"
}
-- callback: token credentials signed with the temporary secret, then the profile
bool(true)
array(3) {
  ["oauth_token"]=>
  string(7) "acc-tok"
  ["oauth_token_secret"]=>
  string(10) "acc&secret"
  ["screen_name"]=>
  string(4) "bo_b"
}
GET /oauth/access_token valid=true oauth_token='req+tok'
  oauth_consumer_key,oauth_nonce,oauth_signature_method,oauth_timestamp,oauth_token,oauth_verifier,oauth_version,oauth_signature
GET /1.1/users/show.json valid=true oauth_token='acc-tok'
  include_entities,oauth_consumer_key,oauth_nonce,oauth_signature_method,oauth_timestamp,oauth_token,oauth_version,screen_name,oauth_signature
int(42)
string(8) "1.2.1990"
string(21) "http://site.test/bo_b"
string(24) "https://img.test/p/a.png"
bool(false)
-- the token credentials are reused: only the profile
bool(true)
GET /1.1/users/show.json valid=true oauth_token='acc-tok'
  include_entities,oauth_consumer_key,oauth_nonce,oauth_signature_method,oauth_timestamp,oauth_token,oauth_version,screen_name,oauth_signature
-- callbacks refused before any request
no verifier     false, 0 requests
other token     false, 0 requests
nothing issued  false, 0 requests
token array     false, 0 requests
-- answers that fail the login
token missing a key  false, 1 requests, userInfo NULL
token truncated      false, 1 requests, userInfo NULL
token slow           false, 1 requests, userInfo NULL
profile without id   false, 2 requests, userInfo NULL
profile not json     false, 2 requests, userInfo NULL
-- a failed temporary credentials request
bool(true)
