--TEST--
Qon\I18n\Plural: isInt, and rules that ask an overridden isInt
--FILE--
<?php
use Qon\I18n\Plural;

// isInt is protected: a subclass exposes it.
class Probe extends Plural\Balkan { public function probe($v) { return $this->isInt($v); } }
$p = new Probe();
$cases = [4, 4.0, "4", "3.0", " 5", "5 ", "1e3", -7, 4.5, "4.5", "four", null, true, false, "", INF, NAN, 1e300];
foreach ($cases as $v) echo str_pad(var_export($v, true), 14), var_export($p->probe($v), true), "\n";
var_dump($p->probe([]), $p->probe(new stdClass));

// getCategory asks isInt by name, once, before its first test.
class NotWhole extends Plural\Czech { public $asked = []; protected function isInt($value) { $this->asked[] = $value; return false; } }
$never = new NotWhole();
foreach ([1, 2, 3, 4, 0] as $n) echo $n, ": ", $never->getCategory($n), "\n";
echo json_encode($never->asked), "\n";

// The same through the translator, which otherwise picks categories itself.
$dir = sys_get_temp_dir() . '/qon-i18n-isint-' . getmypid();
@mkdir($dir);
file_put_contents("$dir/cs.php", '<?php return ["n" => ["one" => "jeden", "few" => "nekolik", "other" => "mnoho"]];');
class NeverI18n extends Qon\I18n { protected function pluralRules(string $code) { return new NotWhole(); } }
$t = new NeverI18n(["dir" => "$dir/", "lang" => "cs"]);
foreach ([1, 3] as $n) echo $n, ": ", $t->translate("n", null, $n), "\n";
class Thrower extends Plural\Arabic { protected function isInt($value) { throw new LogicException("isInt($value)"); } }
class ThrowerI18n extends Qon\I18n { protected function pluralRules(string $code) { return new Thrower(); } }
try { (new ThrowerI18n(["dir" => "$dir/", "lang" => "cs"]))->plural("n", 5); }
catch (LogicException $e) { echo $e->getMessage(), "\n"; }
unlink("$dir/cs.php");
rmdir($dir);
?>
--EXPECT--
4             true
4.0           true
'4'           true
'3.0'         true
' 5'          true
'5 '          true
'1e3'         true
-7            true
4.5           false
'4.5'         false
'four'        false
NULL          false
true          false
false         false
''            false
INF           false
NAN           false
1.0E+300      true
bool(false)
bool(false)
1: one
2: other
3: other
4: other
0: other
[1,2,3,4,0]
1: jeden
3: mnoho
isInt(5)
