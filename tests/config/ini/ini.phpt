--TEST--
Qon\Config\Ini: typed values, sections, bracket lists, dotted keys and failures
--FILE--
<?php
$dir = sys_get_temp_dir() . '/qon-config-ini-' . getmypid();
@mkdir($dir);
file_put_contents("$dir/app.ini", <<<'INI'
name = demo
big = 9007199254740993
dotted.key = whole
[types]
t = true
y = yes
o = On
f = off
n = NULL
lower = null
nn = none
fl = 3.0
dot = .5
int = 42
neg = -7
exp = 1e3
word = "true"
qnum = "12"
text = hello world
[lists]
list[] = 1
list[] = two
map[a] = on
map[b] = 2.50
INI);
file_put_contents("$dir/numeric.ini", "[app]\nx = 1\n[5]\ny = 2\n");
file_put_contents("$dir/topnum.ini", "7 = seven\n");
file_put_contents("$dir/broken.ini", "[app\nx = 1\n");

$c = new Qon\Config\Ini("$dir/app.ini");
var_dump($c->types->toArray());
var_dump(get_class($c->lists), $c->lists->list, get_class($c->lists->map), $c->lists->map->toArray());
var_dump($c->name, $c->big, $c->getPath('dotted.key'), $c->has('dotted'));

// A subclass changes the typing through cast.
class UpperIni extends Qon\Config\Ini {
    protected function cast($ini, $raw) { return is_string($ini) ? strtoupper((string) $raw) : $ini; }
    public function mapped($ini, $raw) { return $this->map($ini, $raw); }
}
$u = new UpperIni("$dir/app.ini");
var_dump($u->types->t, $u->lists->map->a);
// map walks Iterators too; a key missing from the raw reading pairs with null.
var_dump($u->mapped(new ArrayIterator(['a' => 'x', 'b' => 'y']), ['a' => 'raw']));
try {
    $u->mapped('text', []);
} catch (Exception $e) {
    echo get_class($e), ': ', $e->getMessage(), "\n";
}

foreach ([null, 42, ['x'], "$dir/numeric.ini", "$dir/topnum.ini", "$dir/missing.ini", "$dir/broken.ini", ''] as $in) {
    try {
        new Qon\Config\Ini($in);
        echo "no error\n";
    } catch (Throwable $e) {
        echo get_class($e), ': ', $e->getMessage(), "\n";
    }
}
try {
    new Qon\Config\Ini;
} catch (Qon\Exception $e) {
    echo $e->getMessage(), "\n";
}
foreach (['app', 'numeric', 'topnum', 'broken'] as $f) unlink("$dir/$f.ini");
rmdir($dir);
?>
--EXPECTF--
array(15) {
  ["t"]=>
  bool(true)
  ["y"]=>
  bool(true)
  ["o"]=>
  int(1)
  ["f"]=>
  bool(false)
  ["n"]=>
  string(0) ""
  ["lower"]=>
  NULL
  ["nn"]=>
  string(0) ""
  ["fl"]=>
  float(3)
  ["dot"]=>
  float(0.5)
  ["int"]=>
  int(42)
  ["neg"]=>
  int(-7)
  ["exp"]=>
  int(1000)
  ["word"]=>
  string(4) "true"
  ["qnum"]=>
  int(12)
  ["text"]=>
  string(11) "hello world"
}
string(10) "Qon\Config"
array(2) {
  [0]=>
  int(1)
  [1]=>
  string(3) "two"
}
string(10) "Qon\Config"
array(2) {
  ["a"]=>
  bool(true)
  ["b"]=>
  float(2.5)
}
string(4) "demo"
int(9007199254740993)
string(5) "whole"
bool(false)
string(4) "TRUE"
string(2) "ON"

Notice: Undefined index: b in %s on line %d
array(2) {
  ["a"]=>
  string(3) "RAW"
  ["b"]=>
  string(0) ""
}
Exception: The argument is not initialized or iterable()
Qon\Exception: The file path must be a string
Qon\Exception: The file path must be a string
Qon\Exception: The file path must be a string
Qon\Exception: Only string keys are allowed
Qon\Exception: Only string keys are allowed

Warning: parse_ini_file(%smissing.ini): Failed to open stream: No such file or directory in %s on line %d

Warning: parse_ini_file(%smissing.ini): Failed to open stream: No such file or directory in %s on line %d
Exception: The argument is not initialized or iterable()

Warning: syntax error, unexpected end of file, expecting ']' in %sbroken.ini on line 1
 in %s on line %d
Qon\Exception: Config file '%sbroken.ini' cannot be read or parsed
ValueError: parse_ini_file(): Argument #1 ($filename) cannot be empty
The file path must be a string
