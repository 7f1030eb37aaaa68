--TEST--
Google login against a loopback HTTPS fake: POSTed code exchange, profile with the access token alone, birthday
--SKIPIF--
<?php require __DIR__ . '/../../../include/social.inc'; if ($r = social_missing()) die("skip $r"); social_fake_launch(__DIR__ . '/tmp-login'); ?>
--INI--
curl.cainfo={PWD}/tmp-login/ca.pem
error_reporting=-1
date.timezone=UTC
--FILE--
<?php
require __DIR__ . '/../../../include/social.inc';
$fake = social_fake_start();
$di = new Qon\Di();
$config = ['client_id' => 'gid', 'client_secret' => 'g&secret', 'redirect_uri' => 'https://app.test/cb',
           'account_host' => $fake['host'], 'api_host' => $fake['host'], 'timeout' => 2];

$g = new Qon\Auth\Social\Google($config);
parse_str(parse_url($g->getAuthUrl(), PHP_URL_QUERY), $q);
echo parse_url($g->getAuthUrl(), PHP_URL_PATH), "\n";
var_dump(array_keys($q), $q['scope'] === "https://{$fake['host']}/auth/userinfo.email https://{$fake['host']}/auth/userinfo.profile");
$state = $_SESSION['auth_social_google_state'];

social_routes($fake, ['/o/oauth2/token' => ['body' => '{"access_token":"ya29","expires_in":3600}'],
                      '/oauth2/v1/userinfo' => ['body' => '{"id":"g1","email":"a@b","gender":"x","picture":"https://p/i.png","link":"https://l","birthday":"0000-03-01"}']]);
$_GET = ['code' => '4/abc', 'state' => $state];
$g = new Qon\Auth\Social\Google($config);
var_dump($g->authenticate());
foreach (social_requests($fake) as $r) echo $r['method'], ' ', $r['path'], ' query=', $r['query'], ' form=', json_encode($r['form']), "\n";
var_dump($g->getSocialId(), $g->getImage(), $g->get('sex'), $g->getSocialPage());
var_dump($g->getBirthday() === '01.03.' . date('Y'), $g->get('birthday') === date('Y') . '-03-01');

echo "-- failures\n";
foreach ([
    'state differs' => [['code' => 'c', 'state' => 'other'], []],
    'token without access_token' => [['code' => 'c', 'state' => 'S'], ['/o/oauth2/token' => ['body' => '{"error":"invalid_grant"}']]],
    'token slow' => [['code' => 'c', 'state' => 'S'], ['/o/oauth2/token' => ['body' => '{"access_token":"t"}', 'delay' => 4]]],
    'profile without id' => [['code' => 'c', 'state' => 'S'], ['/o/oauth2/token' => ['body' => '{"access_token":"t"}'],
                                                              '/oauth2/v1/userinfo' => ['body' => '{"email":"x"}']]],
] as $case => [$get, $routes]) {
    social_routes($fake, $routes);
    $_GET = $get;
    $_SESSION['auth_social_google_state'] = 'S';
    $g = new Qon\Auth\Social\Google($config);
    printf("%-27s %s %s\n", $case, var_export($g->authenticate(), true), implode(',', array_column(social_requests($fake), 'path')));
}
$g = new Qon\Auth\Social\Google($config);
var_dump($g->getBirthday());
social_fake_stop($fake);
?>
--EXPECT--
/o/oauth2/auth
array(5) {
  [0]=>
  string(12) "redirect_uri"
  [1]=>
  string(13) "response_type"
  [2]=>
  string(9) "client_id"
  [3]=>
  string(5) "scope"
  [4]=>
  string(5) "state"
}
bool(true)
bool(true)
POST /o/oauth2/token query= form={"client_id":"gid","client_secret":"g&secret","redirect_uri":"https:\/\/app.test\/cb","grant_type":"authorization_code","code":"4\/abc"}
GET /oauth2/v1/userinfo query=access_token=ya29 form=[]
string(2) "g1"
string(15) "https://p/i.png"
string(1) "x"
string(9) "https://l"
bool(true)
bool(true)
-- failures
state differs               false 
token without access_token  false /o/oauth2/token
token slow                  false /o/oauth2/token
profile without id          false /o/oauth2/token,/oauth2/v1/userinfo
NULL
