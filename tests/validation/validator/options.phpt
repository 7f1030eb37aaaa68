--TEST--
Qon\Validation\Validator: the options store, getOptions modes, positional and named arguments
--FILE--
<?php
require __DIR__ . '/../../include/validation.inc';
use Qon\Validation\Validator;

try { (new ReflectionClass(Validator::class))->newInstance(); } catch (Error $e) { echo $e->getMessage(), "\n"; }
foreach (['x', null] as $bad) {
    try { new Validator\Length($bad); } catch (TypeError $e) { echo $e->getMessage(), "\n"; }
}
try { (new Validator\Length())->getOptions(0, 'x'); } catch (TypeError $e) { echo $e->getMessage(), "\n"; }
try { (new Validator\Length())->has(); } catch (ArgumentCountError $e) { echo $e->getMessage(), "\n"; }

$empty = new Validator\Length();
var_dump($empty->has('label'), $empty->get('label'), $empty->get('label', 'dflt'), $empty->getOptions());

$v = new Validator\Length([0 => 'a', 'min' => 'm', 1 => 'b', 'nul' => null, 'no' => false]);
var_dump($v->has('nul'), $v->has('no'), $v->has('0'), $v->has(0.0), $v->get('nul', 'dflt'), $v->get('1'));
var_dump($v->set('x', 1) === $v, $v->get('x'));
echo "-- modes: NUMERIC, STRINGS and everything else\n";
foreach ([Validator::NUMERIC, true, 1.0, '1', Validator::STRINGS, 2.0, '2', Validator::ALL, null, false, 3, 'x'] as $mode) {
    echo str_pad(var_export($mode, true), 6), ' => ', json_encode($v->getOptions($mode)), "\n";
}
echo json_encode($v->getOptions(Validator::NUMERIC, ['s' => 1, 0 => 'given', 'g' => 2])), "\n";
echo json_encode((new Validator\Length())->getOptions()), ' ', Validator::ALL, Validator::NUMERIC, Validator::STRINGS, "\n";
$r = new ReflectionMethod(Validator::class, 'getOptions');
echo $r->getParameters()[0]->getDefaultValueConstantName(), "\n";

echo "-- options that are an Iterator, or nothing iterable\n";
class Iterated extends Validator\Length {
    public function __construct($options) { $this->options = $options; }
}
echo json_encode((new Iterated(new ArrayIterator([0 => 'a', 'k' => 'b'])))->getOptions(Validator::STRINGS)), "\n";
try { (new Iterated(5))->getOptions(); } catch (Exception $e) { echo $e->getMessage(), "\n"; }

echo "-- an argument by position, else by name; the position wins even holding null\n";
foreach ([[['3', '5'], 'ab'], [['min' => 3, 'max' => 5], 'abcdef'], [[0 => 4, 'min' => 1], 'abc'],
          [[0 => null, 'min' => 5], 'a'], [['min' => 3, 1 => 4, 'max' => 10], 'abcde']] as [$options, $value]) {
    echo json_encode($options), ' ', $value, ' => ', outcome(new Validator\Length($options), $value), "\n";
}

echo "-- validators are plain subclasses with one validate(Qon\\Validation, string): bool\n";
foreach (['Alnum', 'Alpha', 'Between', 'Digit', 'Email', 'Exists', 'File', 'In', 'Length', 'NotIn', 'Regex',
          'Required', 'Same', 'Unique', 'Url', 'With', 'Without'] as $name) {
    $c = new ReflectionClass("Qon\\Validation\\Validator\\$name");
    $m = $c->getMethod('validate');
    $own = array_filter($c->getMethods(), fn($m) => $m->class === $c->name);
    $ok = $c->getParentClass()->name === Validator::class && !$c->isAbstract() && !$c->isFinal()
        && count($own) === 1 && (string)$m->getReturnType() === 'bool' && $m->getNumberOfRequiredParameters() === 2;
    if (!$ok) echo "$name differs\n";
}
$v = new Validator\Required();
try { $v->validate(new stdClass, 'f'); } catch (TypeError $e) { echo $e->getMessage(), "\n"; }
try { $v->validate(new Qon\Validation()); } catch (ArgumentCountError $e) { echo $e->getMessage(), "\n"; }
// One object serves any number of runs.
foreach (['', 'x', ''] as $value) echo json_encode($v->validate(new Qon\Validation(['f' => $value]), 'f')), ' ';
echo "\n";
?>
--EXPECT--
Cannot instantiate abstract class Qon\Validation\Validator
Qon\Validation\Validator::__construct(): Argument #1 ($options) must be of type array, string given
Qon\Validation\Validator::__construct(): Argument #1 ($options) must be of type array, null given
Qon\Validation\Validator::getOptions(): Argument #2 ($options) must be of type array, string given
Qon\Validation\Validator::has() expects exactly 1 argument, 0 given
bool(false)
NULL
string(4) "dflt"
array(0) {
}
bool(true)
bool(true)
bool(true)
bool(true)
NULL
string(1) "b"
bool(true)
int(1)
-- modes: NUMERIC, STRINGS and everything else
1      => ["a","b"]
true   => ["a","b"]
1.0    => ["a","b"]
'1'    => ["a","b"]
2      => {"min":"m","nul":null,"no":false,"x":1}
2.0    => {"min":"m","nul":null,"no":false,"x":1}
'2'    => {"min":"m","nul":null,"no":false,"x":1}
0      => {"0":"a","min":"m","1":"b","nul":null,"no":false,"x":1}
NULL   => {"0":"a","min":"m","1":"b","nul":null,"no":false,"x":1}
false  => {"0":"a","min":"m","1":"b","nul":null,"no":false,"x":1}
3      => {"0":"a","min":"m","1":"b","nul":null,"no":false,"x":1}
'x'    => {"0":"a","min":"m","1":"b","nul":null,"no":false,"x":1}
{"s":1,"0":"a","g":2,"1":"b"}
[] 012
Qon\Validation\Validator::ALL
-- options that are an Iterator, or nothing iterable
{"k":"b"}
The argument is not initialized or iterable()
-- an argument by position, else by name; the position wins even holding null
["3","5"] ab => Field f must be at least 3 characters long
{"min":3,"max":5} abcdef => Field f must not exceed 5 characters long
{"0":4,"min":1} abc => Field f must be at least 4 characters long
{"0":null,"min":5} a => pass
{"min":3,"1":4,"max":10} abcde => Field f must not exceed 4 characters long
-- validators are plain subclasses with one validate(Qon\Validation, string): bool
Qon\Validation\Validator\Required::validate(): Argument #1 ($validation) must be of type Qon\Validation, stdClass given
Qon\Validation\Validator\Required::validate() expects exactly 2 arguments, 1 given
false true false 
