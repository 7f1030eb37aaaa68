--TEST--
Qon\I18n::translate and _: plural forms by count, form keys, placeholders
--FILE--
<?php
require __DIR__ . '/../include/message_files.inc';
$dir = message_dir([
    'en.php' => '<?php return [
        "%d files" => ["one" => "%d file", "other" => "%d files"],
        "gender"   => ["male" => "he", "female" => "she", "2a" => "two-a", "1" => "form 1", "other" => "they"],
        "Hi :name" => "Hello :name, %s",
    ];',
    'fr.php' => '<?php return ["%d files" => ["one" => "%d fichier", "other" => "%d fichiers"], "Hi" => "Salut"];',
    'pl.php' => '<?php return ["%d files" => ["one" => "%d plik", "few" => "%d pliki", "other" => "%d plików"]];',
]);
$t = new Qon\I18n(['dir' => $dir]);
set_error_handler(function ($no, $message) { echo "Warning: $message\n"; return true; });

// Contexts: numbers pick the plural form for their integer count; other
// values are form keys.
foreach ([3, 1, 0, 2, 2.7, '2', '2.0', ' 1', '1e0', -1] as $ctx) {
    echo json_encode($ctx), ' => ', $t->translate('%d files', [7], $ctx), "\n";
}
foreach (['male', '2a', 'female', null, 'none'] as $ctx) echo json_encode($ctx), ' => ', $t->translate('gender', [], $ctx), "\n";
echo $t->translate('gender', null, true), "\n";  // true is a form key too: it warns
foreach ([[], null, [5]] as $values) echo json_encode($values), ' pl => ', $t->translate('%d files', $values, 22, 'pl'), "\n";
echo $t->translate('%d files', [1], 1.9, 'fr-CA'), ' ', $t->translate('%d files', [2], 2, 'fr'), "\n";

// Placeholders: none leaves "%" alone; any string key means strtr with the
// whole array; integer keys only mean sprintf.
$cases = [
    ['Hello', []], ['100%', null], ['100%', []], ['Hello :name', [':name' => 'Ann']],
    ['a %s b 0 k', [0 => 'x', 'k' => 'v']], ['%s and %s', ['A', 'B']], ['%2$s %1$s', ['A', 'B']],
    ['Hi :name', [':name' => 'Bob']], ['Hi :name', ['Bob']], [':a:ab:abc', [':a' => '1', ':ab' => '2', ':abc' => '3']],
    [':n :n', [':n' => 5, ':x' => null]], ['', [':x' => 'y']], ['x', ['' => 'y', 'x' => 'z']],
    ['%d%%', [50]], ['%05.1f', ['3.14159']],
];
foreach ($cases as [$text, $values]) echo json_encode([$text, $values]), ' => ', json_encode($t->translate($text, $values)), "\n";
foreach ([['%s %s', ['one']], ['%y', [1]]] as [$text, $values]) {
    try { $t->translate($text, $values); echo "no error\n"; }
    catch (Throwable $e) { echo get_class($e), ': ', $e->getMessage(), "\n"; }
}

// Languages: empty and null mean the current one; en-gb and en-us share one rule object.
var_dump($t->translate('Hi', null, null, ''), $t->translate('Hi', null, null, null), $t->translate('Hi', null, null, 'fr'));
$t->translate('%d files', [1], 1, 'en-us');
$t->plural('%d files', 2, 'EN_GB');
$rules = new ReflectionProperty(Qon\I18n::class, 'rules');
$rules->setAccessible(true);
echo json_encode(array_map('get_class', $rules->getValue($t))), "\n";
echo $t->plural('%d files'), ' ', $t->plural('%d files', 1), ' ', $t->plural('%d files', 3, 'pl'), "\n";

// No rule for the code: the exception comes out before any lookup, with or
// without a container; the same text without a count translates.
foreach ([false, true] as $withDi) {
    if ($withDi) new Qon\Di();
    try { $t->translate('%d files', [2], 2, 'xx-yy'); }
    catch (Qon\Exception $e) { echo get_class($e), ': ', $e->getMessage(), "\n"; }
}
echo $t->translate('%d files', [2], 'x', 'xx-yy'), ' ', json_encode(array_keys($rules->getValue($t))), "\n";

// _ hands its arguments to translate unchanged.
var_dump($t->_('Hi', [], null, 'fr') === $t->translate('Hi', [], null, 'fr'), $t->_('%d files', [4], '4'));
try { $t->translate(); } catch (ArgumentCountError $e) { echo $e->getMessage(), "\n"; }
try { $t->translate('a', 'b'); } catch (TypeError $e) { echo $e->getMessage(), "\n"; }
try { $t->_('a', [], null, 'fr', 5); } catch (ArgumentCountError $e) { echo $e->getMessage(), "\n"; }
try { $t->plural('a', 'many'); } catch (TypeError $e) { echo $e->getMessage(), "\n"; }
try { $t->translate('a', [], 1e30); } catch (TypeError $e) { echo $e->getMessage(), "\n"; }
?>
--EXPECT--
3 => 7 files
1 => 7 file
0 => 7 files
2 => 7 files
2.7 => 7 files
"2" => 7 files
"2.0" => 7 files
" 1" => 7 file
"1e0" => 7 file
-1 => 7 files
"male" => he
"2a" => two-a
"female" => she
null => they
"none" => they
Warning: The key should be either a string or an integer
they
[] pl => %d pliki
null pl => %d pliki
[5] pl => 5 pliki
1 fichier 2 fichiers
["Hello",[]] => "Hello"
["100%",null] => "100%"
["100%",[]] => "100%"
["Hello :name",{":name":"Ann"}] => "Hello Ann"
["a %s b 0 k",{"0":"x","k":"v"}] => "a %s b x v"
["%s and %s",["A","B"]] => "A and B"
["%2$s %1$s",["A","B"]] => "B A"
["Hi :name",{":name":"Bob"}] => "Hello Bob, %s"
["Hi :name",["Bob"]] => "Hello :name, Bob"
[":a:ab:abc",{":a":"1",":ab":"2",":abc":"3"}] => "123"
[":n :n",{":n":5,":x":null}] => "5 5"
["",{":x":"y"}] => ""
["x",{"":"y","x":"z"}] => Warning: strtr(): Ignoring replacement of empty string
"z"
["%d%%",[50]] => "50%"
["%05.1f",["3.14159"]] => "003.1"
ArgumentCountError: 3 arguments are required, 2 given
ValueError: Unknown format specifier "y"
string(2) "Hi"
string(2) "Hi"
string(5) "Salut"
{"en":"Qon\\I18n\\Plural\\One","pl":"Qon\\I18n\\Plural\\Polish","fr":"Qon\\I18n\\Plural\\French"}
%d files %d file %d pliki
Qon\Exception: Unknown language code: xx
Qon\Exception: Unknown language code: xx
2 files ["en","pl","fr"]
bool(true)
string(7) "4 files"
Qon\I18n::translate() expects at least 1 argument, 0 given
Qon\I18n::translate(): Argument #2 ($values) must be of type ?array, string given
Qon\I18n::_() expects at most 4 arguments, 5 given
Qon\I18n::plural(): Argument #2 ($count) must be of type int, string given
Qon\I18n::plural(): Argument #2 ($count) must be of type int, float given
