--TEST--
Qon\Validation and the validators call each other by name: overridden methods take part in every step
--INI--
pcre.jit=0
--FILE--
<?php
require __DIR__ . '/../include/validation.inc';

class LoggedRun extends Qon\Validation
{
    public array $log = [];
    public function getValue(string $field, bool $filtered = true) { $this->log[] = "getValue($field)"; return strtoupper((string)parent::getValue($field, $filtered)); }
    public function hasValue(string $field) { $this->log[] = "hasValue($field)"; return parent::hasValue($field); }
    public function getLabel(string $field) { $this->log[] = "getLabel($field)"; return "<$field>"; }
    public function getDefaultMessage(string $type) { $this->log[] = "getDefaultMessage($type)"; return parent::getDefaultMessage($type); }
    public function getTranslate() { $this->log[] = 'getTranslate()'; return parent::getTranslate(); }
    public function getDi() { $this->log[] = 'getDi()'; return parent::getDi(); }
    public function addMessage(string $field, string $message) { $this->log[] = "addMessage($field)"; return parent::addMessage($field, "[$message]"); }
    public function rule(string $field, $validators, $options = null) { $this->log[] = "rule($field, " . json_encode($validators) . ')'; return parent::rule($field, $validators, $options); }
    public function resolve(string $alias, string $field, array $options = []) { $this->log[] = "resolve($alias)"; return parent::resolve($alias, $field, $options); }
}
$run = new LoggedRun(['a' => 'abc', 'b' => 'x', 'c' => 'abc']);
$run->rules(['a' => 'in:ABC|length:1,2', 'b' => ['same' => ['other' => 'c']], 'c' => ['required', 'with' => ['fields' => ['zz']]]]);
$run->validate();
echo implode("\n", $run->log), "\n", json_encode($run->getMessages()->getData()), "\n";

echo "-- a validator's own has/get/getOptions\n";
class Renamed extends Qon\Validation\Validator\Length
{
    public function has($key): bool { return $key === 'min' || parent::has($key); }
    public function get($key, $defaultValue = null) { return $key === 'min' ? 4 : parent::get($key, $defaultValue); }
}
class Listed extends Qon\Validation\Validator\In
{
    public function getOptions($keys = self::ALL, array $options = []) { return ['x', 'y']; }
}
echo outcome(new Renamed(['min' => 1]), 'abc'), "\n", outcome(new Listed(['a']), 'y'), "\n";

echo "-- subclasses of built-in validators, keeping or replacing validate\n";
class Kept extends Qon\Validation\Validator\Email {}
class Replaced extends Qon\Validation\Validator\Email
{
    public function validate(Qon\Validation $validation, string $field): bool
    {
        return $validation->getValue($field) === 'local' || parent::validate($validation, $field);
    }
}
foreach (['ann@example.com', 'local', 'x'] as $value) {
    echo $value, ': ', outcome(new Kept(), $value), ' | ', outcome(new Replaced(), $value), "\n";
}

echo "-- the data container may be replaced too\n";
class Upper extends Qon\Arr { public function getValue($key, $filters = null, $defaultValue = null, bool $allowEmpty = false) { return 'from getValue'; } }
$run = new Qon\Validation(['a' => 'x']);
(new ReflectionProperty(Qon\Validation::class, 'data'))->setValue($run, new Upper(['a' => 'x']));
echo json_encode($run->getValue('a')), "\n";
?>
--EXPECT--
rule(a, "in:ABC|length:1,2")
resolve(in)
resolve(length)
rule(b, {"same":{"other":"c"}})
rule(b, "same")
resolve(same)
rule(c, {"0":"required","with":{"fields":["zz"]}})
rule(c, "required")
resolve(required)
rule(c, "with")
resolve(with)
getValue(a)
getValue(a)
getLabel(a)
getDefaultMessage(lengthMax)
getTranslate()
getDi()
addMessage(a)
getValue(b)
hasValue(c)
getValue(c)
getLabel(b)
getLabel(c)
getDefaultMessage(same)
getTranslate()
getDi()
addMessage(b)
getValue(c)
getValue(c)
getValue(zz)
getLabel(c)
getDefaultMessage(with)
getTranslate()
getDi()
addMessage(c)
{"a":["[Field <a> must not exceed 2 characters long]"],"b":["[Field <b> and <c> must match]"],"c":["[Field <c> must occur together with zz]"]}
-- a validator's own has/get/getOptions
Field f must be at least 4 characters long
pass
-- subclasses of built-in validators, keeping or replacing validate
ann@example.com: pass | pass
local: Field f must be an email address | pass
x: Field f must be an email address | Field f must be an email address
-- the data container may be replaced too
"from getValue"
