--TEST--
Qon\I18n: a message file that translates while it is loaded
--FILE--
<?php
require __DIR__ . '/../include/message_files.inc';
// The file runs with the translator as $this; asking for its own language
// meanwhile finds an empty table instead of including itself again.
$dir = message_dir([
    'en.php' => '<?php $GLOBALS["runs"][] = "en"; return ["a" => "A", "b" => $this->translate("a") . "+" . $this->translate("x", null, null, "fr")];',
    'fr.php' => '<?php $GLOBALS["runs"][] = "fr"; return ["x" => "X"];',
    'de.php' => '<?php $GLOBALS["runs"][] = "de"; return $this->get("a", null, "de") === "a" ? ["a" => "DE"] : [];',
]);
$t = new Qon\I18n(['dir' => $dir]);
echo $t->translate('b'), ' ', $t->translate('a'), ' ', $t->get('a', null, 'de'), ' ', json_encode($GLOBALS['runs']), "\n";
$cache = new ReflectionProperty(Qon\I18n::class, 'cache');
$cache->setAccessible(true);
echo json_encode($cache->getValue($t)), "\n";
?>
--EXPECT--
a+X A DE ["en","fr","de"]
{"fr":{"x":"X"},"en-gb":{"a":"A","b":"a+X"},"de":{"a":"DE"}}
