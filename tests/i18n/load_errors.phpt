--TEST--
Qon\I18n: message files that fail, tables that are no arrays, and tags that name no file
--FILE--
<?php
require __DIR__ . '/../include/message_files.inc';
$cache = new ReflectionProperty(Qon\I18n::class, 'cache');
$cache->setAccessible(true);

class Table implements ArrayAccess {
    public function offsetExists($k): bool { echo "exists($k) "; return $k !== 'absent'; }
    public function offsetGet($k): mixed { return $k === 'forms' ? ['one' => 'un', 'other' => 'des'] : "[$k]"; }
    public function offsetSet($k, $v): void {}
    public function offsetUnset($k): void {}
}
$dir = message_dir([
    'broken.php' => '<?php return [',
    'throws.php' => '<?php throw new DomainException("thrown by the file");',
    'none.php'   => '<?php $x = 1;',
    'text.php'   => '<?php return "a string";',
    'object.php' => '<?php return new Table();',
    'plain.php'  => '<?php return new stdClass();',
]);
mkdir("$dir/dir.php");  // exists, but cannot be opened for inclusion
$t = new Qon\I18n(['dir' => $dir]);

// A file that cannot be opened gives the source text and is not cached, so
// the next lookup searches again.
echo $t->get('hello', null, 'dir'), ' ', json_encode(array_keys($cache->getValue($t))), "\n";
rmdir("$dir/dir.php");
file_put_contents("$dir/dir.php", '<?php return ["hello" => "now a file"];');
echo $t->get('hello', null, 'dir'), "\n";

// Parse errors and exceptions of the file propagate; nothing is cached.
foreach (['broken', 'throws'] as $tag) {
    foreach (['get', 'translate'] as $method) {
        try { $t->$method('hello', ...($method === 'get' ? [null, $tag] : [[], null, $tag])); echo "no error\n"; }
        catch (Throwable $e) { echo get_class($e), ': ', $e->getMessage(), "\n"; }
    }
}

// Tables that are no arrays: no translations, cached like any table; an
// object with array access answers the lookups.
foreach (['none', 'text', 'plain'] as $tag) echo $tag, ': ', $t->get('hello', null, $tag), "\n";
// (fr-object reads object.php, the file of its second part; 5 is "other" in fr.)
echo $t->get('hello', null, 'fr-object'), ' ', $t->get('absent', null, 'fr-object'), ' ',
     $t->get('forms', 'one', 'fr-object'), ' ', $t->translate('forms', null, 5, 'fr-object'), "\n";
echo json_encode(array_map('gettype', $cache->getValue($t))), "\n";

// Tags with anything besides letters, digits, "_" and "-" read no file at
// all, whatever exists at the path they would name.
$secret = message_dir(['x.php' => '<?php echo "INCLUDED\n"; return ["hello" => "leaked"];']);
$base = message_dir(['sub/fr.php' => '<?php return ["hello" => "bonjour"];']);
$t = new Qon\I18n(['dir' => $base . 'sub/']);
$up = '../../' . basename(dirname($secret . 'x')) . '/x';
foreach ([$up, "fr\0", "fr/../fr", 'fr.', 'fr ', "fr\\x", 'fré', '/etc/passwd', '%2e%2e'] as $tag) {
    echo json_encode($tag), ' ', $t->translate('hello', null, null, $tag), "\n";
}
// ... also when the tag comes through lang(), and the cache keeps it empty.
$t->lang($up);
echo $t->translate('hello'), ' ', json_encode($cache->getValue($t)[str_replace('_', '-', strtolower($up))]), "\n";
echo $t->translate('hello', null, null, 'fr'), "\n";
?>
--EXPECTF--
hello []
now a file
ParseError: Unclosed '['
ParseError: Unclosed '['
DomainException: thrown by the file
DomainException: thrown by the file
none: hello
text: hello
plain: hello
exists(hello) [hello] exists(absent) absent exists(forms) un exists(forms) des
{"dir":"array","none":"integer","text":"string","plain":"object","fr-object":"object"}
"..\/..\/qon-messages-%s\/x" hello
"fr\u0000" hello
"fr\/..\/fr" hello
"fr." hello
"fr " hello
"fr\\x" hello
"fr\u00e9" hello
"\/etc\/passwd" hello
"%2e%2e" hello
hello []
bonjour
