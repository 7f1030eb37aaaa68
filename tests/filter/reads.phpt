--TEST--
Qon\Filter: filtered reads through Qon\Arr::getValue use the container's "filter" service
--FILE--
<?php
$data = new Qon\Arr(["n" => "abc12", "empty" => "", "name" => " user_name ", "zero" => "0"]);
try { $data->getValue("n", "int"); } catch (RuntimeException $e) { echo $e->getMessage(), "\n"; }
$di = new Qon\Di;
var_dump($data->getValue("n", "int"));
var_dump($data->getValue("name", "human|upper"));
var_dump($data->getValue("missing", "int", "7"));       // the default passes the sanitiser too
var_dump($data->getValue("empty", "alpha", "d"));       // empty result: the default
var_dump($data->getValue("empty", "alpha", "d", true));
var_dump($data->getValue("zero", "int", "d"));
try { $data->getValue("n", "nope"); } catch (Qon\Exception $e) { echo $e->getMessage(), "\n"; }
$di->get("filter")->add("double", fn($v) => $v . $v);
var_dump($data->getValue("n", "double|int"), $di->get("filter") instanceof Qon\Filter);
?>
--EXPECT--
Trying to call method get on a non-object
int(12)
string(9) "USER NAME"
int(7)
string(1) "d"
string(0) ""
int(0)
Filter 'nope' is not supported
int(1212)
bool(true)
