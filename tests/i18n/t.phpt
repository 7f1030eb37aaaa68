--TEST--
_t: translation through the translator constructed last
--FILE--
<?php
require __DIR__ . '/../include/message_files.inc';
var_dump(_t('Hello'), _t('Hello', ['x' => 1], 2, 'fr'));  // no translator yet: null, nothing raised
$dir = message_dir(['en.php' => '<?php return ["Hello" => "Hi", "5" => "five", "" => "empty", "%d new" => ["one" => "%d new one", "other" => "%d new ones"]];',
                    'fr.php' => '<?php return ["Hello" => "Bonjour :n"];']);
$first = new Qon\I18n(['dir' => $dir]);
$di = new Qon\Di();
$di->set('i18n', $first);
var_dump(_t('Hello'), _t('Hello', [':n' => 'Ann'], null, 'fr'), _t('%d new', [1], 1), _t('%d new', [2], '2'));
var_dump(_t(5), _t(''), _t(true));  // weak typing: the text "5" and "1"
try { _t([]); } catch (TypeError $e) { echo $e->getMessage(), "\n"; }
try { _t('a', 'b'); } catch (TypeError $e) { echo $e->getMessage(), "\n"; }
try { _t(); } catch (ArgumentCountError $e) { echo $e->getMessage(), "\n"; }
// A newer translator takes over, whatever the container holds.
$second = new Qon\I18n(['dir' => $dir, 'lang' => 'fr']);
var_dump(_t('Hello'), $di->get('i18n') === $first);
?>
--EXPECT--
NULL
NULL
string(2) "Hi"
string(11) "Bonjour Ann"
string(9) "1 new one"
string(10) "2 new ones"
string(4) "five"
string(5) "empty"
string(1) "1"
_t(): Argument #1 ($str) must be of type string, array given
_t(): Argument #2 ($values) must be of type ?array, string given
_t() expects at least 1 argument, 0 given
string(10) "Bonjour :n"
bool(true)
