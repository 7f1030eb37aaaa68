--TEST--
Qon\Arr and Qon\Config: trees of nested containers tens of thousands of levels deep are freed without exhausting the stack
--FILE--
<?php
$depth = 70000;
$nested = function (int $n) { $a = []; for ($i = 0; $i < $n; $i++) $a = ['k' => $a]; return $a; };

// A configuration built from a deep array is a chain of Qon\Config objects.
$c = new Qon\Config($nested($depth));
$level = $c; for ($i = 0; $i < 3; $i++) $level = $level->k;
echo get_class($level), "\n";
unset($c, $level);
echo "config freed\n";
class AppConfig extends Qon\Config {}
$c = new AppConfig($nested($depth));
unset($c);
echo "subclass freed\n";

// Containers nested directly, and through plain lists in between.
$x = new Qon\Arr();
for ($i = 0; $i < $depth; $i++) $x = new Qon\Arr(['k' => $x]);
unset($x);
$x = new Qon\Arr();
for ($i = 0; $i < $depth; $i++) $x = new Qon\Arr(['k' => [[$x], 'n' => $i]]);
unset($x);
echo "arr chains freed\n";

// A nested container that something else still holds keeps its data; the
// others go, outermost first, as the engine frees them.
class Noisy extends Qon\Arr { function __destruct() { echo "destruct ", $this->get('n'), "\n"; } }
$kept = new Noisy(['n' => 'kept', 'v' => [1, 2]]);
$x = new Noisy(['n' => 0, 'k' => $kept]);
for ($i = 1; $i < 4; $i++) $x = new Noisy(['n' => $i, 'k' => $x]);
unset($x);
echo json_encode($kept->get('v')), "\n";
unset($kept);
// The same for a container held from outside deep inside a long chain: it
// keeps its own subtree.
$x = new Qon\Arr(['n' => 0]);
for ($i = 1; $i < 1000; $i++) { $x = new Qon\Arr(['n' => $i, 'k' => [$x]]); if ($i === 10) $mid = $x; }
unset($x);
for ($levels = 0, $at = $mid; $at->has('k'); $levels++) $at = $at->get('k')[0];
echo $mid->get('n'), ' ', $levels, ' ', $at->get('n'), "\n";
unset($mid, $at);

// A deep chain still alive at the end of the script is freed at shutdown.
$last = new Qon\Config($nested($depth));
echo "end\n";
?>
--EXPECT--
Qon\Config
config freed
subclass freed
arr chains freed
destruct 3
destruct 2
destruct 1
destruct 0
[1,2]
destruct kept
10 10 0
end
