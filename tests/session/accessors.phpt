--TEST--
Qon\Session: the Qon\Arr operations read and write $_SESSION in place
--FILE--
<?php
ob_start();  // no output reaches the client before the session starts
$dir = sys_get_temp_dir() . "/qon-session-accessors-" . md5(__DIR__);
@mkdir($dir);
ini_set("session.save_path", $dir);
$s = (new ReflectionClass(Qon\Session::class))->newInstanceWithoutConstructor();

echo "-- before any session: \$_SESSION is created\n";
var_dump(isset($_SESSION), $s->has("x"), $_SESSION);
$s->set("early", 1);
$_SESSION = "not an array";
var_dump($s->get("early", "gone"), $_SESSION);
$s->set("early", 1);
var_dump($s->start(), $s->has("early"), $_SESSION);   // the started session brings its own data

echo "-- keys, defaults and chaining\n";
var_dump($s->set("a", 1)->set("n", null)->set("5", "five") === $s);
var_dump($s->has("n"), $s->get("n", "d"), $s->get("missing"), $s->get("missing", "d", true), $s->has(5), $_SESSION[5]);
var_dump($s->remove("a")->remove("never") === $s, array_key_exists("a", $_SESSION));

echo "-- writes are seen both ways; copies keep their value\n";
$copy = $_SESSION;
$_SESSION["direct"] = "d";
$s["offset"] = "o";
$s->prop = "p";
var_dump($s->get("direct"), $_SESSION["offset"], $_SESSION["prop"], isset($s["offset"]), isset($s->prop));
unset($s["offset"], $s->prop);
var_dump(array_keys($_SESSION), array_keys($copy));
$s->set("self", $_SESSION);
var_dump(array_keys($_SESSION["self"]));

echo "-- inherited operations\n";
$s->merge(["m" => ["deep" => "x"], "num" => " 42 "]);
var_dump(count($s), $s->keys(), $s->getPath("m.deep"), $s->only(["n", "zz"]), $s->all() === $_SESSION);
foreach ($s as $k => $v) echo $k, " ";
echo "\n";
new Qon\Di;
var_dump($s->getValue("num", "int"));
$s->remove(5);          // the session serialiser cannot store integer keys
// null keys stand for the empty key
var_dump($s->has(null), $s->get(null, "d"));
$s->set(null, "empty key");
var_dump($s->has(""), $s->get(null));
$s->remove(null);
var_dump($s->has(""));
session_write_close();
?>
--CLEAN--
<?php
$dir = sys_get_temp_dir() . "/qon-session-accessors-" . md5(__DIR__);
array_map("unlink", glob("$dir/*") ?: []);
@rmdir($dir);
?>
--EXPECT--
-- before any session: $_SESSION is created
bool(false)
bool(false)
array(0) {
}
string(4) "gone"
array(0) {
}
bool(true)
bool(false)
array(0) {
}
-- keys, defaults and chaining
bool(true)
bool(true)
NULL
NULL
string(1) "d"
bool(true)
string(4) "five"
bool(true)
bool(false)
-- writes are seen both ways; copies keep their value
string(1) "d"
string(1) "o"
string(1) "p"
bool(true)
bool(true)
array(3) {
  [0]=>
  string(1) "n"
  [1]=>
  int(5)
  [2]=>
  string(6) "direct"
}
array(2) {
  [0]=>
  string(1) "n"
  [1]=>
  int(5)
}
array(3) {
  [0]=>
  string(1) "n"
  [1]=>
  int(5)
  [2]=>
  string(6) "direct"
}
-- inherited operations
int(6)
array(6) {
  [0]=>
  string(1) "n"
  [1]=>
  int(5)
  [2]=>
  string(6) "direct"
  [3]=>
  string(4) "self"
  [4]=>
  string(1) "m"
  [5]=>
  string(3) "num"
}
string(1) "x"
array(1) {
  ["n"]=>
  NULL
}
bool(true)
n 5 direct self m num 
int(42)
bool(false)
string(1) "d"
bool(true)
string(9) "empty key"
bool(false)
