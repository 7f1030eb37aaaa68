--TEST--
Qon\Session::set assigns through a reference an application holds to a $_SESSION element, as PHP's own assignment does
--FILE--
<?php
$s = (new ReflectionClass(Qon\Session::class))->newInstanceWithoutConstructor();
$_SESSION = ['k' => 1, '5' => 'five'];
$r = &$_SESSION['k'];
$s->set('k', 2);
$five = &$_SESSION[5];
$s->set('5', [$r]);
$s['new'] = 'n';
var_dump($r, $five, $_SESSION);

echo "-- a reference typed by a property: coerced or refused\n";
class Holder { public int $count = 0; }
$h = new Holder;
$_SESSION['count'] = &$h->count;
$s->set('count', '42');
var_dump($h->count);
try { $s->set('count', 'many'); } catch (TypeError $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
var_dump($h->count, $s->get('count'));

echo "-- removing ends the binding, as unset does\n";
$s->remove('k')->set('k', 3);
var_dump($r, $_SESSION['k']);
?>
--EXPECT--
int(2)
array(1) {
  [0]=>
  int(2)
}
array(3) {
  ["k"]=>
  &int(2)
  [5]=>
  &array(1) {
    [0]=>
    int(2)
  }
  ["new"]=>
  string(1) "n"
}
-- a reference typed by a property: coerced or refused
int(42)
TypeError: Cannot assign string to reference held by property Holder::$count of type int
int(42)
int(42)
-- removing ends the binding, as unset does
int(2)
int(3)
