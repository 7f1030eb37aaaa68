--TEST--
Qon\Validation rules: objects, arrays and rule strings become validators with their options
--FILE--
<?php
require __DIR__ . '/../include/validation.inc';

// Records the options each validator is built with.
class Spy extends Qon\Validation\Validator
{
    public function validate(Qon\Validation $validation, string $field) { return true; }
}
function shown(Qon\Validation $run): string
{
    $out = [];
    foreach ($run->getRules() as $field => $list) {
        foreach ($list as $v) {
            $name = strtolower(substr(strrchr('\\' . get_class($v), '\\'), 1));
            $out[] = "$field:$name" . json_encode($v->getOptions(), JSON_UNESCAPED_SLASHES);
        }
    }
    return implode(' ', $out);
}
// Every built-in name is an alias for the spy, so the parsed options show.
$names = ['required', 'email', 'length', 'between', 'in', 'regex', 'Regex', 'x'];
$spies = array_fill_keys($names, Spy::class);

foreach ([
    ['required', null], ['required', ['label' => 'L']], ['required|email', ['ignored']],
    ['length:3,20', null], ['between:1:5', null], ['in:a,,b', null], ['length:', null],
    ['regex:/^[a-z]{2,4}$/', null], ['regex:/^\d{2}:\d{2}$/', null], ['Regex:/a{1,2}/', null],
    ['length:3', ['max' => 5]], ['x:1,2|x|x:', null],
] as [$rule, $options]) {
    $run = (new Qon\Validation())->setAliases($spies);
    $run->rule('f', $rule, $options);
    echo str_pad(json_encode([$rule, $options], JSON_UNESCAPED_SLASHES), 38), ' => ', shown($run), "\n";
}

echo "-- array and object forms\n";
$run = (new Qon\Validation())->setAliases($spies);
$object = new Spy(['own' => 1]);
$run->rule('f', ['required', 'length' => ['max' => 10], $object, ['in:a', 'email' => []]]);
$run->rule('g', null)->rule('g', 5)->rule('g', true);
echo shown($run), "\n";
var_dump($run->getRules()['f'][2] === $object, isset($run->getRules()['g']));

echo "-- rules() merges unless told not to; numeric fields are integer keys\n";
$run = (new Qon\Validation())->setAliases($spies);
$run->rules(['a' => 'required'])->rules(['b' => 'email', 0 => 'x']);
echo shown($run), "\n";
$run->rules(['c' => 'x'], false);
echo shown($run), "\n";
// Many fields at once, into an empty table and then merged into it.
$many = [];
foreach (['p', 'q', 3, 'r', 's', 't', 'u', 'v', 'w', 7, 'x'] as $field) $many[$field] = 'x';
$run = (new Qon\Validation())->setAliases($spies);
$run->rules($many)->rules([3 => 'required', 'p' => 'x:1', 'y' => 'x']);
echo shown($run), "\n";
var_dump(array_keys($run->getRules()) === ['p', 'q', 3, 'r', 's', 't', 'u', 'v', 'w', 7, 'x', 'y']);

echo "-- the built-in classes, by any spelling\n";
$run = new Qon\Validation();
foreach (['alnum', 'alpha', 'between', 'digit', 'email', 'exists', 'file', 'in', 'length', 'not_in', 'notIn',
          'not-in', 'regex', 'required', 'same', 'unique', 'url', 'with', 'without', 'REQUIRED'] as $name) {
    $run->rule($name, $name);
}
echo implode(' ', array_map(fn($l) => substr(get_class($l[0]), 25), $run->getRules())), "\n";

echo "-- names that resolve to no class\n";
class AppPhone extends Spy {}
interface NotAClass {}
$run = (new Qon\Validation())->setAliases(['phone' => 'AppPhone', 'ghost' => 'App\Missing', 'odd' => 5,
                                           'face' => 'NotAClass', 'required' => 'AppPhone']);
foreach (['phone:x', 'required', 'nope', 'required|', 'required | email', 'ghost', 'odd', 'regex:/a|b/',
          'validator', ''] as $rule) {
    try {
        $run->rule('t', $rule);
        echo "$rule: ok\n";
    } catch (Throwable $e) {
        echo "$rule: ", get_class($e), ': ', $e->getMessage(), "\n";
    }
}
echo shown($run), "\n";
try { $run->rule('t', 'face'); } catch (Throwable $e) { echo get_class($e), "\n"; }
try { $run->rule('t', 'email', 'x'); } catch (TypeError $e) { echo $e->getMessage(), "\n"; }
try { $run->resolve('email', 't', 'x'); } catch (TypeError $e) { echo $e->getMessage(), "\n"; }
?>
--EXPECT--
["required",null]                      => f:spy[]
["required",{"label":"L"}]             => f:spy{"label":"L"}
["required|email",["ignored"]]         => f:spy[] f:spy[]
["length:3,20",null]                   => f:spy["3","20"]
["between:1:5",null]                   => f:spy["1"]
["in:a,,b",null]                       => f:spy["a","","b"]
["length:",null]                       => f:spy[""]
["regex:/^[a-z]{2,4}$/",null]          => f:spy["/^[a-z]{2,4}$/"]
["regex:/^\\d{2}:\\d{2}$/",null]       => f:spy["/^\\d{2}","\\d{2}$/"]
["Regex:/a{1,2}/",null]                => f:spy["/a{1","2}/"]
["length:3",{"max":5}]                 => f:spy["3"]
["x:1,2|x|x:",null]                    => f:spy["1","2"] f:spy[] f:spy[""]
-- array and object forms
f:spy[] f:spy{"max":10} f:spy{"own":1} f:spy["a"] f:spy[]
bool(true)
bool(false)
-- rules() merges unless told not to; numeric fields are integer keys
a:spy[] b:spy[] 0:spy[]
c:spy[]
p:spy[] p:spy["1"] q:spy[] 3:spy[] 3:spy[] r:spy[] s:spy[] t:spy[] u:spy[] v:spy[] w:spy[] 7:spy[] x:spy[] y:spy[]
bool(true)
-- the built-in classes, by any spelling
Alnum Alpha Between Digit Email Exists File In Length NotIn NotIn NotIn Regex Required Same Unique Url With Without Required
-- names that resolve to no class
phone:x: ok
required: ok
nope: Qon\Exception: Validator nope not found
required|: Qon\Exception: Validator  not found
required | email: Qon\Exception: Validator required  not found
ghost: Qon\Exception: Validator ghost not found
odd: RuntimeException: Invalid class name
regex:/a|b/: Qon\Exception: Validator b/ not found
validator: Qon\Exception: Validator validator not found
: Qon\Exception: Validator  not found
t:appphone["x"] t:appphone[] t:appphone[] t:regex["/a"]
Qon\Exception
Qon\Validation::resolve(): Argument #3 ($options) must be of type array, string given
Qon\Validation::resolve(): Argument #3 ($options) must be of type array, string given
