--TEST--
Qon\Config\Env: merging an INI file into $_ENV and working on $_ENV afterwards
--FILE--
<?php
$ini = tempnam(sys_get_temp_dir(), 'qon-env');
file_put_contents($ini, "QON_ENV_DEBUG = true\nQON_ENV_PORT = 8080\nQON_ENV_RATIO = 0.25\nQON_ENV_NULL = null\nshared = from file\n[db]\nhost = h\n");

$_ENV = ['shared' => 'before', 'kept' => 'untouched'];
$env = new Qon\Config\Env($ini);
var_dump($_ENV['QON_ENV_DEBUG'], $_ENV['QON_ENV_PORT'], $_ENV['QON_ENV_RATIO'], $_ENV['shared'], $_ENV['kept']);
var_dump(array_key_exists('QON_ENV_NULL', $_ENV), get_class($_ENV['db']), $_ENV['db']->host);
// Nothing reaches the process environment.
var_dump(getenv('QON_ENV_PORT'));

// The accessors and everything built on them read and write $_ENV.
$_ENV['late'] = 'added by PHP code';
var_dump($env->get('late'), $env['kept'], $env->kept, $env->getPath('db'), $env->get('QON_ENV_NULL', 'default'));
var_dump($env->has('QON_ENV_NULL'), isset($env['missing']), $env->get('missing', 'default', true));
var_dump($env->set('written', 1) === $env, $_ENV['written'], $env->remove('kept')->remove('kept') === $env, isset($_ENV['kept']));
$env[5] = 'five';
var_dump($_ENV[5], $env->has('5'), count($env) === count($_ENV), array_keys(iterator_to_array($env)) === array_keys($_ENV));
unset($env['written'], $env->late);
var_dump(array_key_exists('written', $_ENV), array_key_exists('late', $_ENV));

// A reference to $_ENV sees the writes; a copy does not.
$copy = $_ENV;
$ref = &$_ENV;
$env->set('through', 'ref');
var_dump($ref['through'], isset($copy['through']));
unset($ref);

// The loaded configuration also stays in the object's own data, which
// setData and clear replace without touching $_ENV.
$env->clear();
var_dump($_ENV['QON_ENV_PORT']);

// A missing or non-array $_ENV is replaced by an empty array first.
unset($_ENV);
var_dump($env->getData());
$_ENV = 'not an array';
var_dump($env->has('x'), $_ENV);
$_ENV = 'again';
$env->set('k', 'v');
var_dump($_ENV);

// A failed load merges nothing.
$_ENV = ['only' => 1];
try {
    new Qon\Config\Env(42);
} catch (Qon\Exception $e) {
    echo $e->getMessage(), "\n";
}
var_dump($_ENV);
unlink($ini);
?>
--EXPECTF--
bool(true)
int(8080)
float(0.25)
string(9) "from file"
string(9) "untouched"
bool(true)
string(10) "Qon\Config"
string(1) "h"
bool(false)
string(17) "added by PHP code"
string(9) "untouched"
string(9) "untouched"
object(Qon\Config)#%d (1) {
  ["data":protected]=>
  array(1) {
    ["host"]=>
    string(1) "h"
  }
}
NULL
bool(true)
bool(false)
string(7) "default"
bool(true)
int(1)
bool(true)
bool(false)
string(4) "five"
bool(true)
bool(true)
bool(true)
bool(false)
bool(false)
string(3) "ref"
bool(false)
int(8080)
array(0) {
}
bool(false)
array(0) {
}
array(1) {
  ["k"]=>
  string(1) "v"
}
The file path must be a string
array(1) {
  ["only"]=>
  int(1)
}
