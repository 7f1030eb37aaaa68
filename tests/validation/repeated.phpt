--TEST--
Qon\Validation run again with rules met before: aliases, overridden steps, application constructors and typed options still take part every time
--FILE--
<?php
require __DIR__ . '/../include/validation.inc';

$log = [];
function note(string $what): void { $GLOBALS['log'][] = $what; }
function flush_log(): void { echo '  ', $GLOBALS['log'] ? implode(', ', $GLOBALS['log']) : '(nothing)', "\n"; $GLOBALS['log'] = []; }

class ResolveRun extends Qon\Validation
{
    public function resolve(string $alias, string $field, array $options = []) { note("resolve($alias)"); return parent::resolve($alias, $field, $options); }
}
class LabelRun extends Qon\Validation
{
    public function getLabel(string $field) { note("getLabel($field)"); return parent::getLabel($field); }
}
class MyLength extends Qon\Validation\Validator\Length
{
    public function validate(Qon\Validation $validation, string $field): bool { note('MyLength'); return parent::validate($validation, $field); }
}
class LoggedMap extends Qon\Arr
{
    public function offsetExists($key): bool { note("offsetExists($key)"); return parent::offsetExists($key); }
}
class LoggedData extends Qon\Arr
{
    public function setData(array $data = []): void { note('setData'); parent::setData(['a' => 'set']); }
}
// An application validator in the framework's namespace, found by its rule name.
spl_autoload_register(function ($class) {
    if ($class !== 'Qon\Validation\Validator\Phone') return;
    note('autoload');
    eval('namespace Qon\Validation\Validator;
        class Phone extends \Qon\Validation\Validator {
            public function __construct(array $options = []) { note("Phone(" . json_encode($options) . ")"); parent::__construct($options); }
            public function validate(\Qon\Validation $validation, string $field) { note("Phone::validate"); return true; }
        }');
});

function run(Qon\Validation $run, array $data = []): void
{
    $run->rules(['a' => 'required|length:1,3', 'b' => 'phone|in:x,y']);
    try {
        $valid = $run->validate($data);
        echo '  ', json_encode($valid), ' ', json_encode($run->getMessages()->getData()), "\n";
    } catch (Throwable $e) {
        echo '  ', get_class($e), ': ', $e->getMessage(), "\n";
    }
    flush_log();
}
$data = ['a' => 'abcd', 'b' => 'z'];

echo "-- the same rule strings, run after run\n";
foreach ([1, 2, 3] as $round) run(new Qon\Validation($data));

echo "-- an alias given later replaces a built-in name met before\n";
run((new Qon\Validation($data))->setAliases(['length' => MyLength::class]));
run((new Qon\Validation($data))->setAliases(['in' => Qon\Validation\Validator\NotIn::class]));

echo "-- aliases as an ArrayAccess object are asked for every name\n";
run((new Qon\Validation($data))->setAliases(new LoggedMap()));

echo "-- an overridden resolve sees every part\n";
run(new ResolveRun($data));

echo "-- new data goes through the container's own setData\n";
$run = new Qon\Validation($data);
(new ReflectionProperty(Qon\Validation::class, 'data'))->setValue($run, new LoggedData(['a' => 'x']));
run($run, ['a' => 'abcdef']);

echo "-- a validator class with options of its own: the rule's options replace them\n";
class Preset extends Qon\Validation\Validator\Required { protected $options = ['message' => 'from the class']; }
foreach ([1, 2] as $round) {
    echo '  ', outcome('required|required:x', '', [], fn($run) => $run->setAliases(['required' => Preset::class])), "\n";
}

echo "-- Length takes the label before its tests, also for a value that passes\n";
$rule = ['length' => [1, 9]];
echo '  ', outcome($rule, 'abc', [], fn($run) => null), "\n";
flush_log();
$run = new LabelRun(['f' => 'abc']);
$run->rule('f', $rule)->validate();
flush_log();
echo '  ', outcome($rule, 'abc', [], fn($run) => $run->setLabels(new LoggedMap(['f' => 'F']))), "\n";
flush_log();
class LoggedFilter { public function sanitize($value, $filters) { note("sanitize($value, $filters)"); return $value; } }
$di = Qon\Di::fetch();
$filter = $di->has('filter') ? $di->get('filter') : null;
$di->set('filter', new LoggedFilter());
echo '  ', outcome($rule, 'abc', [], fn($run) => $run->setHumanLabels(true)), "\n";
echo '  ', outcome($rule, 'abc', [], fn($run) => $run->setHumanLabels(true)->setLabels(['f' => 'F'])), "\n";
flush_log();
if ($filter) $di->set('filter', $filter);

echo "-- a validator that changes the rules while they run; a list held by reference\n";
class Changer extends Qon\Validation\Validator
{
    public function validate(Qon\Validation $validation, string $field)
    {
        note("Changer($field)");
        $validation->setRules(['z' => [new Changer()]]);
        return true;
    }
}
$run = new Qon\Validation(['a' => '', 'b' => '']);
$run->setRules(['a' => [new Changer(), new Qon\Validation\Validator\Required()], 'b' => [new Qon\Validation\Validator\Required()]]);
echo '  ', json_encode($run->validate()), ' ', json_encode($run->getMessages()->getData()), ' ', json_encode(array_keys($run->getRules())), "\n";
flush_log();
$list = [new Qon\Validation\Validator\Required()];
$rules = ['a' => &$list];
$run = new Qon\Validation(['a' => '']);
$run->setRules($rules);
echo '  ', json_encode($run->validate()), ' ', json_encode($run->getMessages()->getData()), "\n";
?>
--EXPECT--
-- the same rule strings, run after run
  false {"a":["Field a must not exceed 3 characters long"],"b":["Field b must be a part of list: x, y"]}
  autoload, Phone([]), Phone::validate
  false {"a":["Field a must not exceed 3 characters long"],"b":["Field b must be a part of list: x, y"]}
  Phone([]), Phone::validate
  false {"a":["Field a must not exceed 3 characters long"],"b":["Field b must be a part of list: x, y"]}
  Phone([]), Phone::validate
-- an alias given later replaces a built-in name met before
  false {"a":["Field a must not exceed 3 characters long"],"b":["Field b must be a part of list: x, y"]}
  Phone([]), MyLength, Phone::validate
  false {"a":["Field a must not exceed 3 characters long"]}
  Phone([]), Phone::validate
-- aliases as an ArrayAccess object are asked for every name
  false {"a":["Field a must not exceed 3 characters long"],"b":["Field b must be a part of list: x, y"]}
  offsetExists(required), offsetExists(length), offsetExists(phone), Phone([]), offsetExists(in), Phone::validate
-- an overridden resolve sees every part
  false {"a":["Field a must not exceed 3 characters long"],"b":["Field b must be a part of list: x, y"]}
  resolve(required), resolve(length), resolve(phone), Phone([]), resolve(in), Phone::validate
-- new data goes through the container's own setData
  true []
  Phone([]), setData, Phone::validate
-- a validator class with options of its own: the rule's options replace them
  Field f is required / Field f is required
  Field f is required / Field f is required
-- Length takes the label before its tests, also for a value that passes
  pass
  (nothing)
  getLabel(f)
  pass
  offsetExists(f)
  pass
  pass
  sanitize(f, human)
-- a validator that changes the rules while they run; a list held by reference
  false {"a":["Field a is required"],"b":["Field b is required"]} ["z"]
  Changer(a)
  false {"a":["Field a is required"]}
