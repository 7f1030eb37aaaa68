--TEST--
Qon\Validation::validate and the values: results, messages, clear, replaced data, filtered reads
--FILE--
<?php
require __DIR__ . '/../include/validation.inc';

// Answers what it is told to and records the fields it saw.
class Canned extends Qon\Validation\Validator
{
    public static array $seen = [];
    public function validate(Qon\Validation $validation, string $field)
    {
        self::$seen[] = $field . '=' . json_encode($validation->getValue($field));
        if ($this->has('message')) $validation->addMessage($field, $this->get('message'));
        if ($this->has('throw')) throw new RuntimeException('stop');
        return $this->get('result');
    }
}
function canned(array $options): Canned { return new Canned($options); }

$run = new Qon\Validation(['a' => 'x', 'b' => '', 'c' => null]);
var_dump($run->valid(), $run->getRules(), $run->getMessages()->getData(), $run->getValues());

echo "-- results: only false and messages make a run invalid\n";
foreach ([[true], [null], [0], [''], [false], [true, 'added']] as $case) {
    $run = new Qon\Validation(['a' => 'x']);
    $run->rule('a', canned(['result' => $case[0]] + (isset($case[1]) ? ['message' => $case[1]] : [])));
    echo json_encode($case), ' => ', json_encode($run->validate()), "\n";
}

echo "-- every validator runs, in order, and a later run starts afresh\n";
Canned::$seen = [];
$run = new Qon\Validation(['a' => 'x', 'b' => 'y']);
$run->rule('a', canned(['result' => false, 'message' => 'm1']))->rule('a', canned(['result' => true, 'message' => 'm2']))
    ->rule('b', canned(['result' => false]))->rule(7, canned(['result' => true]));
var_dump($run->validate());
echo implode(' ', Canned::$seen), "\n", json_encode($run->getMessages()->getData()), "\n";
$run->setRules(['a' => [canned(['result' => true])]]);
var_dump($run->validate(), $run->getMessages()->getData());

echo "-- clear false keeps earlier messages and the invalid result\n";
$run->addMessage('z', 'before');
var_dump($run->validate([], false), $run->getMessages()->getData());
$run = new Qon\Validation(['a' => 'x']);
$run->rule('a', canned(['result' => false]))->validate();
$run->setRules(['a' => [canned(['result' => true])]]);
var_dump($run->validate([], false));

echo "-- new data replaces all values; empty data keeps them\n";
Canned::$seen = [];
$run = new Qon\Validation(['a' => 'old', 'b' => 'kept?']);
$run->rule('b', canned(['result' => true]));
$run->validate(['a' => 'new']);
$run->validate([]);
echo implode(' ', Canned::$seen), "\n";
$run->getData()->set('b', 'through the container');
$run->validate();
echo end(Canned::$seen), "\n";

echo "-- an exception ends the run; what was set stays\n";
$run = new Qon\Validation(['a' => 'x']);
$run->rule('a', canned(['result' => false, 'message' => 'first']))->rule('a', canned(['throw' => 1, 'message' => 'second']))
    ->rule('a', canned(['result' => true, 'message' => 'never']));
try { $run->validate(); } catch (RuntimeException $e) { echo $e->getMessage(), "\n"; }
var_dump($run->valid(), $run->getMessages()->getData());

echo "-- rules that are not iterable; validators without validate\n";
foreach ([5, ['a' => 5], ['a' => [new stdClass]]] as $rules) {
    try { (new Qon\Validation(['a' => 1]))->setRules($rules)->validate(); }
    catch (Throwable $e) { echo get_class($e), ': ', $e->getMessage(), "\n"; }
}
$run = (new Qon\Validation(['a' => 'x']))->setRules(new ArrayIterator(['a' => new ArrayIterator([canned(['result' => false])])]));
var_dump($run->validate());

echo "-- reading values (a list that no filter can take comes as it is)\n";
$run = new Qon\Validation(['a' => ' Ann ', 'e' => '', 'n' => null, 0 => 'zero', 'arr' => [1]]);
$run->setFilters(['a' => 'alpha|upper', 'arr' => 'alpha']);
var_dump($run->getValue('a'), $run->getValue('a', false), $run->getValue('e'), $run->getValue('zz'), $run->getValue('0'),
         $run->getValue('arr'), $run->getValue('arr', false));
var_dump($run->hasValue('e'), $run->hasValue('n'), $run->hasValue('zz'), $run->hasValue('0'));
var_dump($run->getValues(['a', 'zz', 'a', 0]), $run->getValues('a', false), $run->getValues(5));
echo json_encode($run->getValues()), "\n";
$run->setFilters(new Qon\Arr(['e' => 'alpha', 'n' => 'alpha', '0' => 'upper']));
var_dump($run->getValue('0'));
$run->setFilters('alpha');
var_dump($run->getValue('a'));
?>
--EXPECT--
bool(true)
array(0) {
}
array(0) {
}
array(3) {
  ["a"]=>
  string(1) "x"
  ["b"]=>
  NULL
  ["c"]=>
  NULL
}
-- results: only false and messages make a run invalid
[true] => true
[null] => true
[0] => true
[""] => true
[false] => false
[true,"added"] => false
-- every validator runs, in order, and a later run starts afresh
bool(false)
a="x" a="x" b="y" 7=null
{"a":["m1","m2"]}
bool(true)
array(0) {
}
-- clear false keeps earlier messages and the invalid result
bool(false)
array(1) {
  ["z"]=>
  array(1) {
    [0]=>
    string(6) "before"
  }
}
bool(false)
-- new data replaces all values; empty data keeps them
b=null b=null
b="through the container"
-- an exception ends the run; what was set stays
stop
bool(false)
array(1) {
  ["a"]=>
  array(2) {
    [0]=>
    string(5) "first"
    [1]=>
    string(6) "second"
  }
}
-- rules that are not iterable; validators without validate
Exception: The argument is not initialized or iterable()
Exception: The argument is not initialized or iterable()
RuntimeException: Call to undefined method stdClass::validate()
bool(false)
-- reading values (a list that no filter can take comes as it is)
string(3) "ANN"
string(5) " Ann "
NULL
NULL
string(4) "zero"
array(1) {
  [0]=>
  int(1)
}
array(1) {
  [0]=>
  int(1)
}
bool(true)
bool(true)
bool(false)
bool(true)
array(2) {
  ["a"]=>
  string(3) "ANN"
  [0]=>
  string(4) "zero"
}
string(5) " Ann "
array(0) {
}
{"a":"ANN","e":null,"n":null,"0":"zero","arr":[1]}
string(4) "ZERO"
string(5) " Ann "
