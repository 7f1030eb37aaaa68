--TEST--
Qon\Loader::requireFile runs a file it ran before again (then handed to the compiler by its resolved name): in its own scope, with the loader as $this, recorded among the included files; a file gone since is false
--FILE--
<?php
class L extends Qon\Loader { function req($f) { return $this->requireFile($f); } }
$file = sys_get_temp_dir() . '/qon-require-again-' . getmypid() . '.php';
file_put_contents($file, '<?php $seen = isset($kept); $kept = 1; echo get_class($this), " ", $seen ? "shared" : "fresh", "\n"; return "ignored";');
$l = new L;
$kept = "caller";
var_dump($l->req($file), $l->req($file), $l->req($file));
var_dump($kept, in_array(realpath($file), get_included_files(), true));
unlink($file);
var_dump($l->req($file));
--EXPECT--
L fresh
L fresh
L fresh
bool(true)
bool(true)
bool(true)
string(6) "caller"
bool(true)
bool(false)
