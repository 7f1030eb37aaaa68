--TEST--
Qon\Validation labels and messages: labels map, human labels, default messages, collected messages
--FILE--
<?php
require __DIR__ . '/../include/validation.inc';

$run = new Qon\Validation();
$run->setLabels(['email' => 'E-mail address', 'nul' => null, 5 => 'Five']);
foreach (['email', 'nul', '5', 'user_name', 'userName'] as $f) echo $f, ' => ', json_encode($run->getLabel($f)), "\n";
$run->setHumanLabels(1);
foreach (['user_name', 'userName', 'email'] as $f) echo $f, ' => ', json_encode($run->getLabel($f)), "\n";
$run->setLabels(new Qon\Arr(['user_name' => 'From an Arr']))->setHumanLabels(false);
echo $run->getLabel('user_name'), ' ', $run->getLabel('other'), "\n";
$run->setLabels('not a map');
echo $run->getLabel('user_name'), "\n";

echo "-- the default messages\n";
$table = (new ReflectionProperty(Qon\Validation::class, 'defaultMessages'))->getValue($run);
echo count($table), ' ', implode(',', array_keys($table)), "\n";
echo $run->getDefaultMessage('required'), ' | ', $run->getDefaultMessage('phone'), "\n";
$run->setDefaultMessages(['required' => 'Please fill in :field', 'phone' => 'Field :field must be a phone number', 9 => 'x']);
$table = (new ReflectionProperty(Qon\Validation::class, 'defaultMessages'))->getValue($run);
echo count($table), ' ', array_search('required', array_keys($table)), ' ', implode(',', array_slice(array_keys($table), -2)), "\n";
echo $run->getDefaultMessage('required'), ' | ', $run->getDefaultMessage('phone'), ' | ', $run->getDefaultMessage('email'), "\n";
echo (new Qon\Validation())->getDefaultMessage('required'), "\n";
// The table of each run is its own.
class NoDefault extends Qon\Validation { protected $defaultMessages = ['only' => 'Only']; }
$odd = new NoDefault();
var_dump($odd->getDefaultMessage('only'), $odd->getDefaultMessage('missing'));
class Rewrites extends Qon\Validation { function rewrite() { $this->defaultMessages['required'] = 'Rewritten'; } }
$own = new Rewrites();
$own->rewrite();
echo $own->getDefaultMessage('required'), ' | ', (new Qon\Validation())->getDefaultMessage('required'), "\n";

echo "-- collected messages\n";
$run = new Qon\Validation();
$run->addMessage('a', 'm1')->addMessage('a', 'm2')->addMessage('b', 'm3')->addMessage('a', 'm1')->addMessage(0, 'zero');
$messages = $run->getMessages();
echo get_class($messages), ' ', json_encode($messages->getData()), "\n";
$messages->set('a', 'changed');
echo json_encode($run->getMessages()->getData()), ' ', var_export($run->getMessages() !== $run->getMessages(), true), "\n";

echo "-- messages as validators add them: numeric field names, entries kept or replaced\n";
$run = new Qon\Validation(['7' => '', '07' => '', 'x' => '', 'r' => '']);
$run->rules([7 => 'required', '07' => 'required', 'x' => 'required', 'r' => 'required']);
$list = ['by reference'];
(new ReflectionProperty(Qon\Validation::class, 'messages'))->setValue($run, [7 => ['kept'], 'x' => 'no list', 'r' => &$list]);
$run->validate([], false);
$got = (new ReflectionProperty(Qon\Validation::class, 'messages'))->getValue($run);
var_dump(array_keys($got));
echo json_encode($got), ' ', json_encode($list), "\n";

echo "-- messages as validators build them\n";
$labels = ['f' => 'Name'];
foreach ([
    ['required', ''], [['required' => ['label' => 'E-mail']], ''], [['required' => ['label' => null]], ''],
    [['required' => ['message' => ':field is missing, :field!']], ''], [['required' => ['message' => 'No label']], ''],
    [['length' => ['min' => 3, 'messageMin' => ':field: at least :min, not :max']], 'ab'],
] as [$rule, $value]) {
    echo json_encode($rule), ' => ', outcome($rule, $value, [], fn($r) => $r->setLabels($labels)), "\n";
}
echo outcome('required', null, [], fn($r) => $r->setHumanLabels(true)), "\n";
echo outcome('required', null, [], fn($r) => $r->setDefaultMessages(['required' => ':field::field :fields'])), "\n";

echo "-- placeholders as strtr fills them: the longest key first, any number of them\n";
foreach ([':fields:field', ':field:fields:', '::fieldss :f', str_repeat(':field,', 20) . ':fields', "a\0:field\0"] as $text) {
    $run = new Qon\Validation(['a' => 'x', 'b' => '']);
    $run->rule('a', new Qon\Validation\Validator\With(['fields' => ['b'], 'message' => $text, 'label' => 'L']))->validate();
    $got = $run->getMessages()->getData()['a'][0];
    echo json_encode($got), $got === strtr($text, [':field' => 'L', ':fields' => 'b']) ? '' : ' (not as strtr)', "\n";
}
echo "-- one default text filled with different placeholders, again and again\n";
class OneText extends Qon\Validation { public function getDefaultMessage(string $type) { return parent::getDefaultMessage('between'); } }
$run = new OneText(['a' => '', 'b' => 'x', 'c' => '5', 'd' => 'q']);
$run->rules(['a' => 'required', 'b' => 'length:2,3', 'c' => 'between:6,9', 'd' => 'in:x,y']);
for ($i = 0; $i < 2; $i++) {
    $run->validate();
    echo json_encode($run->getMessages()->getData()), "\n";
}
?>
--EXPECTF--
email => "E-mail address"
nul => null
5 => "Five"
user_name => "user_name"
userName => "userName"
user_name => "User name"
userName => "User name"
email => "E-mail address"
From an Arr other
user_name
-- the default messages
24 alnum,alpha,between,digit,default,email,exists,fileEmpty,fileIniSize,fileMaxResolution,fileMinResolution,fileSize,fileType,in,lengthMax,lengthMin,notIn,regex,required,same,unique,url,with,without
Field :field is required | Field :field is not valid
26 18 phone,0
Please fill in :field | Field :field must be a phone number | Field :field must be an email address
Field :field is required

Notice: Undefined index: default in %s on line %d
string(4) "Only"
NULL
Rewritten | Field :field is required
-- collected messages
Qon\Arr {"a":["m1","m2","m1"],"b":["m3"],"0":["zero"]}
{"a":["m1","m2","m1"],"b":["m3"],"0":["zero"]} true
-- messages as validators add them: numeric field names, entries kept or replaced
array(4) {
  [0]=>
  int(7)
  [1]=>
  string(1) "x"
  [2]=>
  string(1) "r"
  [3]=>
  string(2) "07"
}
{"7":["kept","Field 7 is required"],"x":["Field x is required"],"r":["by reference","Field r is required"],"07":["Field 07 is required"]} ["by reference","Field r is required"]
-- messages as validators build them
"required" => Field Name is required
{"required":{"label":"E-mail"}} => Field E-mail is required
{"required":{"label":null}} => Field  is required
{"required":{"message":":field is missing, :field!"}} => Name is missing, Name!
{"required":{"message":"No label"}} => No label
{"length":{"min":3,"messageMin":":field: at least :min, not :max"}} => Name: at least 3, not :max
Field F is required
f:f fs
-- placeholders as strtr fills them: the longest key first, any number of them
"bL"
"Lb:"
":bs :f"
"L,L,L,L,L,L,L,L,L,L,L,L,L,L,L,L,L,L,L,L,b"
"a\u0000L\u0000"
-- one default text filled with different placeholders, again and again
{"a":["Field a must be within the range of :min to :max"],"b":["Field b must be within the range of 2 to :max"],"c":["Field c must be within the range of 6 to 9"],"d":["Field d must be within the range of :min to :max"]}
{"a":["Field a must be within the range of :min to :max"],"b":["Field b must be within the range of 2 to :max"],"c":["Field c must be within the range of 6 to 9"],"d":["Field d must be within the range of :min to :max"]}
