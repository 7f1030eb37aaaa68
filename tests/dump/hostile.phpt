--TEST--
Qon\Dump: values that contain themselves, hostile strings and objects, failures inside a render, bad levels
--FILE--
<?php
class Show extends Qon\Dump {
    public function out($v, $name = null, $tab = 1) { return $this->output($v, $name, $tab); }
}
$d = new Show(false, true);

echo "-- an array that contains itself through a reference is marked where it comes back\n";
$a = ["x" => 1];
$a["self"] = &$a;
echo $d->out($a, "a"), "\n";
$b = [[1]];
$b[0][] = &$b;
echo $d->out($b), "\n";
echo "-- shared, non-cyclic arrays are shown in full each time\n";
$leaf = [1];
echo $d->out([$leaf, $leaf]), "\n";

echo "-- objects that contain themselves, directly and through arrays\n";
$o = new stdClass;
$o->me = $o;
$o->list = [$o];
echo (new Show(false, true))->out($o), "\n";

echo "-- the element named like the top-level name keeps its value on its own line\n";
echo $d->out(["x" => 1, "y" => 2], "x"), "\n";
echo $d->out(["1" => 1, 2 => 2], "1"), "\n";

echo "-- invalid UTF-8 is dropped, NUL bytes stay; lengths count the original bytes\n";
$bytes = $d->out(["k\xff\x00" => "a\xc3\x28b\x00c"]);
echo json_encode(bin2hex($bytes)), "\n";
$s = new stdClass;
$s->{"p\xfe"} = 1;
echo $d->out($s), "\n";

echo "-- __toString and __debugInfo are never called for values\n";
class Hostile {
    public $v = 1;
    public function __toString(): string { throw new Exception("toString called"); }
    public function __debugInfo() { throw new Exception("debugInfo called"); }
}
echo (new Show(false, true))->out([new Hostile]), "\n";
try { $d->out(1, new Hostile); } catch (Exception $e) { echo "name: ", $e->getMessage(), "\n"; }

echo "-- a failure inside a render propagates and leaves the dumper and the values usable\n";
class Typed { public int $never; private $ok = 1; }
$cyclic = ["t" => new Typed];
$cyclic["again"] = &$cyclic;
$detailed = new Show(true, true);
try { $detailed->out($cyclic); } catch (Error $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
unset($cyclic["t"]);
echo $detailed->out($cyclic), "\n";
var_dump(count($cyclic["again"]["again"]));

echo "-- levels below zero are refused as str_repeat refuses them\n";
foreach ([0, -1, PHP_INT_MIN] as $tab) {
    try { echo json_encode($d->out([1], null, $tab)), "\n"; }
    catch (Throwable $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
}
echo json_encode($d->out(1, null, -5)), "\n";

?>
--EXPECT--
-- an array that contains itself through a reference is marked where it comes back
a array (2) (
  [x] => integer (1)
  [self] => array (2) (
    [recursion]
  )
)
array (1) (
  [0] => array (2) (
    [0] => integer (1)
    [1] => array (1) (
      [recursion]
    )
  )
)
-- shared, non-cyclic arrays are shown in full each time
array (2) (
  [0] => array (1) (
    [0] => integer (1)
  )
  [1] => array (1) (
    [0] => integer (1)
  )
)
-- objects that contain themselves, directly and through arrays
object stdClass (
  ->me (public) = object stdClass (
    [already listed]
    stdClass methods: (0) (
    )
  )
  ->list (public) = array (1) (
    [0] => object stdClass (
      [already listed]
      stdClass methods: (0) (
      )
    )
  )
  stdClass methods: (0) (
  )
)
-- the element named like the top-level name keeps its value on its own line
x array (2) (
  [x] => integer (1)
  [y] => integer (2)
)
1 array (2) (
  [1] => integer (1)
  [2] => integer (2)
)
-- invalid UTF-8 is dropped, NUL bytes stay; lengths count the original bytes
"61727261792028312920280a20205b6b005d203d3e20737472696e672028362920226128620063220a29"
object stdClass (
  ->p (public) = integer (1)
  stdClass methods: (0) (
  )
)
-- __toString and __debugInfo are never called for values
array (1) (
  [0] => object Hostile (
    ->v (public) = integer (1)
    Hostile methods: (2) (
      ->__toString();
      ->__debugInfo();
    )
  )
)
name: toString called
-- a failure inside a render propagates and leaves the dumper and the values usable
Error: Typed property Typed::$never must not be accessed before initialization
array (1) (
  [again] => array (1) (
    [recursion]
  )
)
int(1)
-- levels below zero are refused as str_repeat refuses them
ValueError: str_repeat(): Argument #2 ($times) must be greater than or equal to 0
ValueError: str_repeat(): Argument #2 ($times) must be greater than or equal to 0
ValueError: str_repeat(): Argument #2 ($times) must be greater than or equal to 0
"integer (1)"
