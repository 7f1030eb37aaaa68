--TEST--
Twitter signing: the RFC 5849 example vector, fresh nonces, and the token secret never sent
--FILE--
<?php
$di = new Qon\Di();
// RFC 5849 section 1.2: consumer dpf43f3p2l4k3l03 / kd94hf93k423kf44, token
// nnch734d00sl2jdk / pfkkdhi9sl3r4s00, nonce chapoH, timestamp 137131202.
$tw = new Qon\Auth\Social\Twitter(['client_id' => 'dpf43f3p2l4k3l03', 'client_secret' => 'kd94hf93k423kf44', 'redirect_uri' => 'x']);
$method = new ReflectionMethod(Qon\Auth\Social\Twitter::class, 'prepareUrlParams');
$method->setAccessible(true);
$sign = fn(...$args) => $method->invoke($tw, ...$args);
$signed = $sign('http://photos.example.net/photos',
    ['file' => 'vacation.jpg', 'size' => 'original', 'oauth_token' => 'nnch734d00sl2jdk', 'oauth_nonce' => 'chapoH',
     'oauth_timestamp' => '137131202', 'oauth_version' => null], 'pfkkdhi9sl3r4s00');
var_dump($signed['oauth_signature'] === 'MdpQcU8iPSUjWoN/UDMsK2sui9I=');
echo implode(',', array_keys($signed)), "\n";

$a = $sign('https://h/p');
$b = $sign('https://h/p', [], 'secret-of-token');
var_dump(preg_match('/^[0-9a-f]{32}$/', $a['oauth_nonce']), $a['oauth_nonce'] !== $b['oauth_nonce'], $a['oauth_token'], $b['oauth_token'],
         in_array('secret-of-token', $b, true));
try { $sign('u', 'not an array'); } catch (TypeError $e) { echo $e->getMessage(), "\n"; }
?>
--EXPECT--
bool(true)
file,oauth_consumer_key,oauth_nonce,oauth_signature_method,oauth_timestamp,oauth_token,size,oauth_signature
int(1)
bool(true)
string(0) ""
string(0) ""
bool(false)
Qon\Auth\Social\Twitter::prepareUrlParams(): Argument #2 ($params) must be of type array, string given
