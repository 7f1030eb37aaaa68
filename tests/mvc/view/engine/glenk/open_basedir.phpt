--TEST--
Qon\Mvc\View\Engine\Glenk: a compile folder outside open_basedir is not written
--FILE--
<?php
$dir = sys_get_temp_dir() . "/qon-glenk-basedir";
@mkdir("$dir/tpl", 0777, true);
file_put_contents("$dir/tpl/good.glenk", "good {{ a }}");
ini_set("open_basedir", "$dir/tpl");
$e = new Qon\Mvc\View\Engine\Glenk(new Qon\Mvc\View, null, ["compileDir" => "$dir/out", "trimPath" => "$dir/tpl"]);
try { $e->compile("$dir/tpl/good.glenk"); } catch (Qon\Exception $x) { echo $x->getMessage(), "\n"; }
var_dump(glob("$dir/out/*"));
?>
--CLEAN--
<?php
$dir = sys_get_temp_dir() . "/qon-glenk-basedir";
@unlink("$dir/out/good.phtml");
@rmdir("$dir/out");
@unlink("$dir/tpl/good.glenk");
@rmdir("$dir/tpl");
@rmdir($dir);
?>
--EXPECTF--
Warning: Qon\Mvc\View\Engine\Glenk::compile(): open_basedir restriction in effect. File(%s/out) is not within the allowed path(s): (%s/tpl) in %s on line %d

Warning: Qon\Mvc\View\Engine\Glenk::compile(): open_basedir restriction in effect. File(%s/out/good.phtml) is not within the allowed path(s): (%s/tpl) in %s on line %d
Directory can't be written
array(0) {
}
