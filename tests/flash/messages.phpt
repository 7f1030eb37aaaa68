--TEST--
Qon\Flash: messages kept in the session by type, rendered once as alert boxes or plain lines
--FILE--
<?php
ob_start();
$dir = sys_get_temp_dir() . "/qon-flash-" . md5(__DIR__);
@mkdir($dir);
ini_set("session.save_path", $dir);
$_POST = [];
$di = new Qon\Di;
$flash = new Qon\Flash;
$show = function ($s) { echo str_replace(PHP_EOL, "\\n\n", $s), "|\n"; };

echo "-- defaults\n";
var_dump((new ReflectionClass(Qon\Flash::class))->newInstanceWithoutConstructor()->getOption("session_key"));
echo json_encode($flash->getOption("close"), JSON_UNESCAPED_UNICODE), " ", json_encode($flash->getOption("html")), "\n";
var_dump($flash->getOption("nothing", "d"));
$show($flash->getMessages());
var_dump(array_key_exists("_flash", $_SESSION));

echo "-- store and render in type order\n";
var_dump($flash->error("A") === $flash, $flash->success("B") === $flash, $flash->danger("C") === $flash);
foreach (["ok", "info", "notice", "warning", "alert"] as $m) $flash->$m($m);
echo json_encode($_SESSION["_flash"]), "\n";
$once = $flash->getMessages(false);
var_dump($once === $flash->getMessages(false), $once === $flash->getMessages(), $flash->getMessages());
$show($once);

echo "-- one type, markup kept, unknown types\n";
$show($flash->getMessage("info", "X <a href=\"/x\">link</a>"));
$flash->message("primary", "P");
$show($flash->getMessages());
$_POST = ["close" => "posted\"<"];
$show($flash->getMessage("success", ["S"]));
$_POST = [];

echo "-- options\n";
$plain = new Qon\Flash(["html" => false]);
var_dump($plain->getOption("session_key"));
$flash->setOptions(["session_key" => "_mine", "html" => false]);
$flash->warning("one")->warning("two");
echo json_encode(array_keys($_SESSION)), "\n";
$show($flash->getMessages());
$flash->setOptions(["html" => true, "close" => [], "danger" => ["class" => "d", "role" => "alert"]]);
$show($flash->getMessage("danger", ["x", 5]));
$flash->setOptions(["html" => true, "info" => "not an array"]);
try { $flash->getMessage("info", "x"); } catch (TypeError $e) { echo get_class($e), "\n"; }

echo "-- overrides reach getOption, getMessage and message\n";
class MyFlash extends Qon\Flash {
    public function getOption(string $key, $defaultValue = null) { return $key === "html" ? false : parent::getOption($key, $defaultValue); }
    public function message(string $type, string $message) { return parent::message(strtoupper($type), "[$message]"); }
    public function getMessage(string $type, $messages) { return "$type:" . parent::getMessage($type, $messages); }
}
$my = new MyFlash;
$my->success("m");
$show($my->getMessages());

echo "-- failures\n";
try { $flash->message("t"); } catch (ArgumentCountError $e) { echo $e->getMessage(), "\n"; }
try { $flash->message("t", []); } catch (TypeError $e) { echo $e->getMessage(), "\n"; }
session_write_close();
?>
--CLEAN--
<?php
$dir = sys_get_temp_dir() . "/qon-flash-" . md5(__DIR__);
array_map("unlink", glob("$dir/*") ?: []);
@rmdir($dir);
?>
--EXPECT--
-- defaults
string(6) "_flash"
{"0":"close","1":"×","type":"button","class":"close","data-dismiss":"alert"} true
string(1) "d"
|
bool(false)
-- store and render in type order
bool(true)
bool(true)
bool(true)
{"danger":["A","C"],"success":["B","ok"],"info":["info","notice"],"warning":["warning","alert"]}
bool(true)
bool(true)
string(0) ""
<div class="alert alert-danger alert-dismissible fade show">\n
<button type="button" id="close" name="close" class="close" data-dismiss="alert">×</button>A\n
</div>\n
<div class="alert alert-danger alert-dismissible fade show">\n
<button type="button" id="close" name="close" class="close" data-dismiss="alert">×</button>C\n
</div>\n
<div class="alert alert-success alert-dismissible fade show">\n
<button type="button" id="close" name="close" class="close" data-dismiss="alert">×</button>B\n
</div>\n
<div class="alert alert-success alert-dismissible fade show">\n
<button type="button" id="close" name="close" class="close" data-dismiss="alert">×</button>ok\n
</div>\n
<div class="alert alert-info alert-dismissible fade show">\n
<button type="button" id="close" name="close" class="close" data-dismiss="alert">×</button>info\n
</div>\n
<div class="alert alert-info alert-dismissible fade show">\n
<button type="button" id="close" name="close" class="close" data-dismiss="alert">×</button>notice\n
</div>\n
<div class="alert alert-warning alert-dismissible fade show">\n
<button type="button" id="close" name="close" class="close" data-dismiss="alert">×</button>warning\n
</div>\n
<div class="alert alert-warning alert-dismissible fade show">\n
<button type="button" id="close" name="close" class="close" data-dismiss="alert">×</button>alert\n
</div>\n
|
-- one type, markup kept, unknown types
<div class="alert alert-info alert-dismissible fade show">\n
<button type="button" id="close" name="close" class="close" data-dismiss="alert">×</button>X <a href="/x">link</a>\n
</div>\n
|
<div>\n
<button type="button" id="close" name="close" class="close" data-dismiss="alert">×</button>P\n
</div>\n
|
<div class="alert alert-success alert-dismissible fade show">\n
<button type="button" id="close" name="close" class="close" data-dismiss="alert" value="posted&quot;&lt;">×</button>S\n
</div>\n
|
-- options
NULL
["_mine"]
one\n
two\n
|
<div class="d" role="alert">\n
<button type="submit"></button>x\n
</div>\n
<div class="d" role="alert">\n
<button type="submit"></button>5\n
</div>\n
|
TypeError
-- overrides reach getOption, getMessage and message
SUCCESS:[m]\n
|
-- failures
Qon\Flash::message() expects exactly 2 arguments, 1 given
Qon\Flash::message(): Argument #2 ($message) must be of type string, array given
