--TEST--
Qon\Loader: prefix and directory normalisation, list order, registration, argument errors
--FILE--
<?php
class Probe extends Qon\Loader { function map() { return $this->prefixes; } }

$bare = new Probe;
var_dump($bare->map(), in_array([$bare, 'loadClass'], spl_autoload_functions(), true));
$empty = new Probe([]);
var_dump($empty->map(), in_array([$empty, 'loadClass'], spl_autoload_functions(), true));

$built = new Probe(['App' => 'src', 7 => 'numbered']);
var_dump($built->map(), in_array([$built, 'loadClass'], spl_autoload_functions(), true));
$stack = spl_autoload_functions();
var_dump(end($stack) === [$built, 'loadClass']);

$l = new Probe;
var_dump($l->addNamespace('\\App\\Models\\', '/var/app/models//') === $l);
$l->addNamespace('', 'lib')
  ->addNamespace('\\\\', '')
  ->addNamespace('Dup', 'a')
  ->addNamespace('Dup', 'b')
  ->addNamespace('Dup', 'a')
  ->addNamespace('Dup\\', 'first/', true)
  ->addNamespace('Win', 'C:\\dir\\//')
  ->addNamespace('Num', 12);
var_dump($l->map());
var_dump($l->register(), in_array([$l, 'loadClass'], spl_autoload_functions(), true));

foreach ([fn() => new Qon\Loader(null), fn() => new Qon\Loader('x'), fn() => new Qon\Loader(['A' => []]),
          fn() => $l->addNamespace('A'), fn() => $l->loadClass([])] as $bad) {
    try { $bad(); } catch (TypeError $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
}
--EXPECT--
array(0) {
}
bool(false)
array(0) {
}
bool(false)
array(2) {
  ["App\"]=>
  array(1) {
    [0]=>
    string(4) "src/"
  }
  ["7\"]=>
  array(1) {
    [0]=>
    string(9) "numbered/"
  }
}
bool(true)
bool(true)
bool(true)
array(5) {
  ["App\Models\"]=>
  array(1) {
    [0]=>
    string(16) "/var/app/models/"
  }
  ["\"]=>
  array(2) {
    [0]=>
    string(4) "lib/"
    [1]=>
    string(1) "/"
  }
  ["Dup\"]=>
  array(4) {
    [0]=>
    string(6) "first/"
    [1]=>
    string(2) "a/"
    [2]=>
    string(2) "b/"
    [3]=>
    string(2) "a/"
  }
  ["Win\"]=>
  array(1) {
    [0]=>
    string(8) "C:\dir\/"
  }
  ["Num\"]=>
  array(1) {
    [0]=>
    string(3) "12/"
  }
}
NULL
bool(true)
TypeError: Qon\Loader::__construct(): Argument #1 ($prefixes) must be of type array, null given
TypeError: Qon\Loader::__construct(): Argument #1 ($prefixes) must be of type array, string given
TypeError: Qon\Loader::addNamespace(): Argument #2 ($baseDir) must be of type string, array given
ArgumentCountError: Qon\Loader::addNamespace() expects at least 2 arguments, 1 given
TypeError: Qon\Loader::loadClass(): Argument #1 ($className) must be of type string, array given
