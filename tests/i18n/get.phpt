--TEST--
Qon\I18n::get: entries, forms and their fallbacks
--FILE--
<?php
require __DIR__ . '/../include/message_files.inc';
$dir = message_dir(['en.php' => '<?php return [
    "files"  => ["one" => "a file", "other" => "files"],
    "pair"   => ["first", "second"],
    "named"  => ["" => "empty-key form", "one" => "one", "7" => "seven"],
    "empty"  => [],
    "nulled" => null,
    "number" => 42,
    10       => "ten",
    "11"     => "eleven",
    "nested" => ["other" => ["deep"]],
];']);
$t = new Qon\I18n(['dir' => $dir]);
$cases = [
    ['files', 'one'], ['files', 'few'], ['files', null], ['files'],
    ['pair', 1], ['pair', '1'], ['pair', 'other'], ['pair', 'x'],
    ['named', null], ['named', 7], ['named', '7'], ['named', 'zz'],
    ['empty', 'one'], ['nulled'], ['number'], ['10'], ['11'], ['missing', 'one'], ['nested', 'x'],
];
foreach ($cases as $args) echo json_encode($args), ' => ', json_encode($t->get(...$args)), "\n";
// A form that is no string or integer warns and matches no key.
var_dump($t->get('files', 1.0), $t->get('files', true), $t->get('pair', []));
// An explicit language; the empty one and null mean the current language.
var_dump($t->get('files', 'one', 'en'), $t->get('files', 'one', ''), $t->get('files', 'one', null), $t->get('files', 'one', 'de'));
set_error_handler(function ($no, $message) { throw new ErrorException($message, 0, $no); });
try { $t->get('files', 1.5); } catch (ErrorException $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
restore_error_handler();
try { $t->get(); } catch (ArgumentCountError $e) { echo $e->getMessage(), "\n"; }
try { $t->get([]); } catch (TypeError $e) { echo $e->getMessage(), "\n"; }
?>
--EXPECTF--
["files","one"] => "a file"
["files","few"] => "files"
["files",null] => "files"
["files"] => "files"
["pair",1] => "second"
["pair","1"] => "second"
["pair","other"] => "first"
["pair","x"] => "first"
["named",null] => "empty-key form"
["named",7] => "seven"
["named","7"] => "seven"
["named","zz"] => "empty-key form"
["empty","one"] => false
["nulled"] => null
["number"] => 42
["10"] => "ten"
["11"] => "eleven"
["missing","one"] => "missing"
["nested","x"] => ["deep"]

Warning: The key should be either a string or an integer in %s on line %d

Warning: The key should be either a string or an integer in %s on line %d

Warning: The key should be either a string or an integer in %s on line %d
string(5) "files"
string(5) "files"
string(5) "first"
string(6) "a file"
string(6) "a file"
string(6) "a file"
string(5) "files"
ErrorException: The key should be either a string or an integer
Qon\I18n::get() expects at least 1 argument, 0 given
Qon\I18n::get(): Argument #1 ($str) must be of type string, array given
