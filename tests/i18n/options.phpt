--TEST--
Qon\I18n: defaults, options, the default translator, lang and iso
--FILE--
<?php
var_dump(Qon\I18n::fetch());
$opts = new ReflectionProperty(Qon\I18n::class, 'options');
$opts->setAccessible(true);

$t = new Qon\I18n();
var_dump(Qon\I18n::fetch() === $t, $t->lang(), $t->iso(), $t->iso(null, true), $opts->getValue($t));

// Given options go over the defaults; integer keys are appended; nothing is normalised.
$u = new Qon\I18n(["lang" => "pt_BR", "dir" => "/app/i18n/", 5 => "x"]);
var_dump(Qon\I18n::fetch() === $u, $u->lang(), $u->iso(), $u->iso(false, true), $opts->getValue($u));

// lang: normalised on write; empty changes nothing; "0" counts as a language.
foreach (["pt_BR", "", null, "ZH_Hant_TW", "0"] as $tag) echo var_export($tag, true), " -> ", $t->lang($tag), "\n";

// iso: a false-like lang means the current one ("0" here).
$t->lang("en-gb");
foreach ([[], [null, true], ["pt_BR"], ["pt_BR", true], ["de", true], ["zh-Hant-TW", true], ["en--gb", true],
          ["0", true], [0], [""], ["-x", false], [12, false]] as $args) {
    echo json_encode($args), " -> ", $t->iso(...$args), "\n";
}

// Defaults are in place before a subclass constructor runs; a subclass
// default of its own is kept as it stands.
class Early extends Qon\I18n { public function __construct() { echo $this->lang(), "\n"; } }
new Early();
var_dump(Qon\I18n::fetch() === $u);
class OwnOptions extends Qon\I18n { protected $options = ["lang" => "fr"]; }
$o = new OwnOptions(["dir" => "/x/"]);
var_dump($opts->getValue($o), Qon\I18n::fetch() === $o);

// Options missing from a subclass's own table.
class NoLang extends Qon\I18n { protected $options = ["dir" => ""]; }
$n = new NoLang();
// translate reads it, then get reads it again for the empty language.
var_dump($n->lang(), $n->iso(), $n->translate("text"));

// An error handler that throws on the notice stops the translation there.
set_error_handler(function ($no, $message) { throw new ErrorException($message, 0, $no); });
try { $n->translate("text"); } catch (ErrorException $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
restore_error_handler();

try { new Qon\I18n("en"); } catch (TypeError $e) { echo $e->getMessage(), "\n"; }
try { $t->lang([]); } catch (TypeError $e) { echo $e->getMessage(), "\n"; }
try { $t->iso("en", "yes", 3); } catch (ArgumentCountError $e) { echo $e->getMessage(), "\n"; }
?>
--EXPECTF--
NULL
bool(true)
string(5) "en-gb"
string(2) "en"
string(2) "gb"
array(3) {
  ["source"]=>
  string(5) "en-gb"
  ["lang"]=>
  string(5) "en-gb"
  ["dir"]=>
  string(0) ""
}
bool(true)
string(5) "pt_BR"
string(2) "pt"
string(2) "br"
array(4) {
  ["source"]=>
  string(5) "en-gb"
  ["lang"]=>
  string(5) "pt_BR"
  ["dir"]=>
  string(10) "/app/i18n/"
  [0]=>
  string(1) "x"
}
'pt_BR' -> pt-br
'' -> pt-br
NULL -> pt-br
'ZH_Hant_TW' -> zh-hant-tw
'0' -> 0
[] -> en
[null,true] -> gb
["pt_BR"] -> pt
["pt_BR",true] -> br
["de",true] -> de
["zh-Hant-TW",true] -> hant
["en--gb",true] -> 
["0",true] -> gb
[0] -> en
[""] -> en
["-x",false] -> 
[12,false] -> 12
en-gb
bool(true)
array(2) {
  ["lang"]=>
  string(2) "fr"
  ["dir"]=>
  string(3) "/x/"
}
bool(true)

Notice: Undefined index: lang in %s on line %d

Notice: Undefined index: lang in %s on line %d

Notice: Undefined index: lang in %s on line %d

Notice: Undefined index: lang in %s on line %d
NULL
string(0) ""
string(4) "text"
ErrorException: Undefined index: lang
Qon\I18n::__construct(): Argument #1 ($options) must be of type array, string given
Qon\I18n::lang(): Argument #1 ($lang) must be of type ?string, array given
Qon\I18n::iso() expects at most 2 arguments, 3 given
