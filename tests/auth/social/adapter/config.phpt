--TEST--
Social adapter base: configuration from the argument or the "auth" section, redirect URI, required options, user fields
--INI--
error_reporting=-1
--FILE--
<?php
$di = new Qon\Di();
$di->set('config', new Qon\Config(['auth' => ['google' => ['client_id' => 'g', 'client_secret' => 's', 'redirect_uri' => 'cb', 'scope' => 'a b']]]));
$prop = fn(object $o, string $p) => (new ReflectionProperty($o, $p))->getValue($o);

echo "-- configuration\n";
foreach (['no argument' => [], 'null' => [null], 'empty array' => [[]], 'empty ArrayObject' => [new ArrayObject()],
          'ArrayObject' => [new ArrayObject(['client_id' => 'o', 'client_secret' => 's', 'redirect_uri' => 'r'])],
          'partial array' => [['client_id' => 'x']], 'client_id "0"' => [['client_id' => '0', 'client_secret' => 's', 'redirect_uri' => 'r']],
          'false' => [false]] as $case => $args) {
    try {
        $g = new Qon\Auth\Social\Google(...$args);
        printf("%-18s %s %s %s scope=%s\n", $case, $prop($g, 'clientId'), $prop($g, 'redirectUri'), get_debug_type($prop($g, 'options')),
               var_export($g->getOption('scope'), true));
    } catch (Qon\Exception $e) {
        printf("%-18s %s\n", $case, $e->getMessage());
    }
}
try { new Qon\Auth\Social\Facebook(); } catch (Qon\Exception $e) { echo "no facebook section: ", $e->getMessage(), "\n"; }

echo "-- redirect URI and the URL service\n";
$url = new Qon\Mvc\Url();
$url->setStaticUri('/static/');
$di->set('url', $url);
foreach (['cb', '/cb', 'https://app.test/cb', '//app.test/cb', 'HTTP://app.test/cb', 'javascript:x'] as $uri) {
    $g = new Qon\Auth\Social\Google(['client_id' => 'g', 'client_secret' => 's', 'redirect_uri' => $uri]);
    printf("%-20s -> %s\n", $uri, $prop($g, 'redirectUri'));
}

echo "-- user fields\n";
class Fake extends Qon\Auth\Social\Adapter {
    public function __construct($config = []) { $this->provider = 'fake'; parent::__construct($config); $this->socialFieldsMap = ['socialId' => 'id', 'email' => 'mail']; }
    public function authenticate() { $this->userInfo = ['id' => 7, 'mail' => null, 'locale' => 'de']; return true; }
}
$f = new Fake(['client_id' => 'i', 'client_secret' => 's', 'redirect_uri' => 'r']);
var_dump($f->has('socialId'), $f->getSocialId(), $f->get('missing', 'dflt'));
$s = new Qon\Auth\Social($f);
var_dump($s->authenticate(), $f->getSocialId(), $f->has('email'), $f->getEmail('x'), $f->getLocale(), $f->hasLocale(), $f->get('missing', 'dflt'),
         $s->get('socialId'), $s->getProvider());
try { $f->getAuthUrl(); } catch (RuntimeException $e) { echo $e->getMessage(), "\n"; }
// The protected call() is out of reach: the adapter's own __call answers it.
var_dump($s->call(0, 'u'), $s->__call('getProvider', 'not an array'));
try { new Qon\Auth\Social(new stdClass); } catch (TypeError $e) { echo get_class($e), "\n"; }

echo "-- an option that holds itself is left out where it comes back, as http_build_query does\n";
$self = ['x' => 1];
$self['self'] = &$self;
$g = new Qon\Auth\Social\Google(['client_id' => $self, 'client_secret' => 's', 'redirect_uri' => 'https://app.test/cb']);
echo urldecode(parse_url($g->getAuthUrl(), PHP_URL_QUERY)), "\n";
?>
--EXPECTF--
-- configuration
no argument        g cb array scope='a b'
null               g cb array scope='a b'
empty array        g cb array scope='a b'
empty ArrayObject  g cb array scope='a b'
ArrayObject        o r ArrayObject scope=NULL
partial array      Option `client_id`, `client_secret`, `redirect_uri` are required
client_id "0"      Option `client_id`, `client_secret`, `redirect_uri` are required
false              Option `client_id`, `client_secret`, `redirect_uri` are required
no facebook section: Option `client_id`, `client_secret`, `redirect_uri` are required
-- redirect URI and the URL service
cb                   -> /static/cb
/cb                  -> /static/cb
https://app.test/cb  -> https://app.test/cb
//app.test/cb        -> //app.test/cb
HTTP://app.test/cb   -> HTTP://app.test/cb
javascript:x         -> /static/javascript:x
-- user fields
bool(false)
NULL
string(4) "dflt"
bool(true)
int(7)
bool(true)
NULL
string(2) "de"
NULL
string(4) "dflt"
int(7)
string(4) "fake"
Call to undefined method Fake::prepareauthparams()

Warning: Qon\Auth\Social::__call(): Arguments for getProvider() must be given as an array in %s on line %d
NULL
NULL
TypeError
-- an option that holds itself is left out where it comes back, as http_build_query does
redirect_uri=https://app.test/cb&response_type=code&client_id[x]=1&scope=https://www.googleapis.com/auth/userinfo.email https://www.googleapis.com/auth/userinfo.profile&state=%s
