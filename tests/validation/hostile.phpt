--TEST--
Qon\Validation with hostile input: lists, nested lists, NUL bytes, invalid UTF-8 and 10 MB values fail with a message or pass, never throw
--INI--
pcre.jit=0
--FILE--
<?php
require __DIR__ . '/../include/validation.inc';
class AnyDb
{
    public int $queries = 0;
    public function findOne($from, $filters, $options) { $this->queries++; return false; }
    public function getId() { return 'id'; }
    public function getIdValue($v) { return (int)$v; }
}
$db = new AnyDb();
Qon\Di::fetch()->set('db', $db);
$big = str_repeat('a', 10 << 20);
$values = [
    'list' => ['a'], 'map' => ['$ne' => ''], 'nested' => ['a' => ['b' => ['c' => ['d']]]], 'empty list' => [],
    'NUL' => "ab\0cd", 'bad UTF-8' => "\xff\xfe\xc3", '10 MB' => $big, '10 MB bad' => str_repeat("\xc3", 10 << 20),
    'object' => new stdClass,
];
$rules = ['alnum', 'alpha', 'between:1,9', 'digit', 'email', 'exists:users', 'file', 'in:a,b', 'length:1,5',
          'not_in:a,b', 'regex:/^[a-z]+$/u', 'required', 'same:other', 'unique:users,,3', 'url', 'with:other',
          'without:other'];
echo str_pad("", 18), implode(' | ', array_keys($values)), "\n";
foreach ($rules as $rule) {
    $line = [];
    foreach ($values as $name => $value) {
        foreach ([[], ['f' => 'alpha']] as $filters) {
            $out = outcome($rule, $value, ['other' => 'x'], fn($run) => $run->setFilters($filters));
            $code = $out === 'pass' ? 'P' : (str_contains($out, ': ') && preg_match('/^\w+(\\\\\w+)*: /', $out) ? "X($out)" : 'M');
            $line[$name][] = $code;
        }
    }
    echo str_pad($rule, 18), implode(' | ', array_map(fn($c) => implode('', $c), $line)), "\n";
}
echo "queries: $db->queries\n";
// Everything else a run is given as a field name or value.
$run = new Qon\Validation(["a\0b" => 'x', "\xff" => ['y']]);
$run->rules(["a\0b" => 'required|alpha', "\xff" => 'required|in:y']);
var_dump($run->validate());
echo json_encode(array_values($run->getMessages()->getData()), JSON_INVALID_UTF8_SUBSTITUTE), "\n";
?>
--EXPECT--
list | map | nested | empty list | NUL | bad UTF-8 | 10 MB | 10 MB bad | object
alnum             MM | MM | MM | MM | MP | MP | PP | MP | MM
alpha             MM | MM | MM | MM | MP | MP | PP | MP | MM
between:1,9       MM | MM | MM | MM | MM | MP | MM | MP | MM
digit             MM | MM | MM | MM | MM | MP | MM | MP | MM
email             MM | MM | MM | MM | MM | MP | MM | MP | MM
exists:users      MM | MM | MM | MM | MM | MP | MM | MP | MM
file              MM | MM | MM | MM | MM | MM | MM | MM | MM
in:a,b            MM | MM | MM | MM | MM | MP | MM | MP | MM
length:1,5        MM | MM | MM | MM | PP | PP | MM | MP | MM
not_in:a,b        MM | MM | MM | MM | PP | PP | PP | PP | MM
regex:/^[a-z]+$/u MM | MM | MM | MM | MP | MP | PP | MP | MM
required          PP | PP | PP | PP | PP | PM | PP | PM | PP
same:other        MM | MM | MM | MM | MM | MM | MM | MM | MM
unique:users,,3   MM | MM | MM | MM | PP | PP | PP | PP | PP
url               MM | MM | MM | MM | MM | MP | MM | MP | MM
with:other        PP | PP | PP | PP | PP | PP | PP | PP | PP
without:other     MM | MM | MM | MM | MM | MP | MM | MP | MM
queries: 16
bool(false)
[["Field \ufffd must be a part of list: y"]]
