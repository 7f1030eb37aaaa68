--TEST--
Qon\I18n: which message file a tag reads, and how often
--FILE--
<?php
require __DIR__ . '/../include/message_files.inc';
$cache = new ReflectionProperty(Qon\I18n::class, 'cache');
$cache->setAccessible(true);

// The last group that finds a file wins: the parts (en.php, else gb.php)
// over the whole tag (en-gb.php) over the nested path (en/gb.php).
$layouts = [
    'all three'           => ['en.php', 'en-gb.php', 'en/gb.php'],
    'tag and nested'      => ['en-gb.php', 'en/gb.php'],
    'nested only'         => ['en/gb.php'],
    'second part, no en'  => ['gb.php', 'en-gb.php', 'en/gb.php'],
    'both parts'          => ['en.php', 'gb.php'],
    'none'                => [],
];
foreach ($layouts as $label => $names) {
    $files = [];
    foreach ($names as $name) $files[$name] = counted($name);
    $GLOBALS['included'] = [];
    $t = new Qon\I18n(['dir' => message_dir($files), 'lang' => 'en-gb']);
    printf("%-20s %-10s included %s\n", $label, $t->get('hello'), json_encode($GLOBALS['included']));
}

// Each file is included at most once per load, though fr.php is the
// candidate of all three groups; a loaded tag is never searched again, even
// when its file changes or appears.
$dir = message_dir(['fr.php' => counted('fr.php')]);
$GLOBALS['included'] = [];
$t = new Qon\I18n(['dir' => $dir]);
$t->get('hello', null, 'fr');
file_put_contents("$dir/fr.php", counted('changed'));
file_put_contents("$dir/de.php", counted('de.php'));
echo $t->get('hello', null, 'fr'), ' ', $t->get('hello', null, 'xx'), ' ', json_encode($GLOBALS['included']), "\n";
unlink("$dir/de.php");
$t->lang('de');  // lang() keeps the tables of other tags
echo $t->translate('hello'), ' ', $t->get('hello', null, 'fr'), ' ', json_encode(array_keys($cache->getValue($t))), "\n";

// The tag reaches the file names as given: pt_BR is not normalised; no
// separator is added after "dir"; an empty tag reads ".php".
$dir = message_dir(['pt_BR.php' => counted('pt_BR.php'), 'pt-br.php' => counted('pt-br.php'),
    'i18nfr.php' => counted('i18nfr.php'), 'fr.php' => counted('fr.php'), '.php' => counted('.php')]);
echo (new Qon\I18n(['dir' => $dir, 'lang' => 'pt_BR']))->get('hello'), "\n";
echo (new Qon\I18n(['dir' => $dir . 'i18n']))->get('hello', null, 'fr'), "\n";
echo (new Qon\I18n(['dir' => $dir, 'lang' => '']))->get('hello'), "\n";
// zh-hant-tw: zh/hant/tw.php, zh-hant-tw.php, then zh.php, hant.php, tw.php.
$dir = message_dir(['zh/hant/tw.php' => counted('zh/hant/tw.php'), 'tw.php' => counted('tw.php')]);
echo (new Qon\I18n(['dir' => $dir]))->get('hello', null, 'zh-hant-tw'), "\n";
// The empty "dir" makes the candidates relative paths (include path and all).
chdir(message_dir(['fr.php' => counted('relative fr.php')]));
echo (new Qon\I18n())->get('hello', null, 'fr'), "\n";
?>
--EXPECT--
all three            en.php     included ["en\/gb.php","en-gb.php","en.php"]
tag and nested       en-gb.php  included ["en\/gb.php","en-gb.php"]
nested only          en/gb.php  included ["en\/gb.php"]
second part, no en   gb.php     included ["en\/gb.php","en-gb.php","gb.php"]
both parts           en.php     included ["en.php"]
none                 hello      included []
fr.php hello ["fr.php"]
hello fr.php ["fr","xx","de"]
pt_BR.php
i18nfr.php
.php
tw.php
relative fr.php
