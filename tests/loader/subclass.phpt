--TEST--
Qon\Loader: the protected steps can be overridden, and namespaces added later are seen
--FILE--
<?php
class Tracing extends Qon\Loader {
    public $log = [];
    protected function loadMappedFile($prefix, $relativeClass) {
        $this->log[] = "$prefix|$relativeClass";
        return parent::loadMappedFile($prefix, $relativeClass);
    }
    protected function requireFile($file) {
        $this->log[] = $file;
        return $file === 'virtual/Y/Z.php' ? 'yes' : false;
    }
}
$t = new Tracing(['X' => 'virtual', 'X\\Y' => 'deep']);
var_dump($t->loadClass('X\\Y\\Z'), $t->loadClass('Plain'), $t->log);
$t->log = [];
$t->addNamespace('', 'top');
var_dump(class_exists('Plain'), $t->log);

// Only requireFile overridden: the loader's own loadMappedFile still reaches it.
class Files extends Qon\Loader {
    public $log = [];
    protected function requireFile($file) { $this->log[] = $file; return str_starts_with($file, 'b/'); }
}
$f = new Files(['N' => 'a']);
$f->addNamespace('N', 'b');
var_dump($f->loadClass('N\\K'), implode(' ', $f->log));

// A file that cannot be opened yields null without a warning.
class Open extends Qon\Loader { function try($f) { return $this->requireFile($f); } }
$dir = sys_get_temp_dir() . '/qon-loader-dir-' . getmypid();
@mkdir($dir);
var_dump((new Open)->try($dir), (new Open)->try("$dir/none.php"));
rmdir($dir);
--EXPECT--
string(15) "virtual/Y/Z.php"
bool(false)
array(5) {
  [0]=>
  string(6) "X\Y\|Z"
  [1]=>
  string(10) "deep/Z.php"
  [2]=>
  string(6) "X\|Y\Z"
  [3]=>
  string(15) "virtual/Y/Z.php"
  [4]=>
  string(7) "\|Plain"
}
bool(false)
array(2) {
  [0]=>
  string(7) "\|Plain"
  [1]=>
  string(13) "top/Plain.php"
}
string(7) "b/K.php"
string(15) "a/K.php b/K.php"
NULL
bool(false)
