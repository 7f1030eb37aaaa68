--TEST--
Qon\Mvc\Route\Dispatcher\Regex::dispatch: the order of the look-ups, HEAD as GET, routes for any method, allowed methods
--FILE--
<?php
$c = new Qon\Mvc\Route\Collector;
$c->addRoute("GET", "/same", "static GET")
  ->addRoute("GET", "/{x:same|other}", "variable GET")
  ->addRoute("*", "/same", "static *")
  ->addRoute("HEAD", "/head-only", "head")
  ->addRoute("GET", "/get/{id}", "get")
  ->addRoute("*", "/any/{id}", "any")
  ->addRoute("GET", "/get/{id}/edit", "get edit")
  ->addRoute("PUT", "/get/{id}/edit", "put edit")
  ->addRoute("DELETE", "/get/{id}/edit", "delete edit")
  ->addRoute("POST", "/other", "static POST")
  ->addRoute("GET", "/null", null)
  ->addRoute("GET", "/two/{a}/{b}", "two")
  ->addRoute("post", "/lower", "lower");
$d = new Qon\Mvc\Route\Dispatcher\GroupCount;
var_dump($d->setData($c->getData()));
$cases = [
    ["GET", "/same"], ["HEAD", "/same"], ["POST", "/same"], ["GET", "/other"], ["HEAD", "/get/5"], ["head", "/get/5"],
    ["GET", "/head-only"], ["POST", "/any/5"], ["POST", "/get/5/edit"], ["POST", "/other/"], ["GET", "/null"],
    ["GET", "/two/x/y"], ["POST", "/lower"], ["GET", "/lower"], ["GET", "/nowhere"], ["PATCH", "/nowhere"], ["GET", "/get/a%2Fb"],
];
foreach ($cases as [$method, $uri]) echo str_pad("$method $uri", 18), json_encode($d->dispatch($method, $uri)), "\n";

echo "-- empty and missing data\n";
$d->setData([[], []]);
echo json_encode($d->dispatch("GET", "/")), "\n";
$none = new Qon\Mvc\Route\Dispatcher\GroupCount;
try { $none->dispatch("GET", "/"); } catch (Exception $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
$d->setStaticRouteMap(["GET" => ["/" => "root"]]);
echo json_encode($d->dispatch("GET", "/")), "\n";
var_dump($d->setStaticRouteMap(null) === $d, $d->setVariableRouteData(null) === $d);
try { $d->dispatch("GET", "/"); } catch (Exception $e) { echo $e->getMessage(), "\n"; }
set_error_handler(function ($no, $message) { echo "notice: $message\n"; return true; });
$d->setData();
new Qon\Mvc\Route\Dispatcher\GroupCount([]);
new Qon\Mvc\Route\Dispatcher\GroupCount(["GET" => []]);
try { $d->setData(null); } catch (TypeError $e) { echo $e->getMessage(), "\n"; }
?>
--EXPECT--
NULL
GET /same         [1,"static GET",[]]
HEAD /same        [1,"static GET",[]]
POST /same        [1,"static *",[]]
GET /other        [1,"variable GET",{"x":"other"}]
HEAD /get/5       [1,"get",{"id":"5"}]
head /get/5       [2,["GET"]]
GET /head-only    [2,["HEAD"]]
POST /any/5       [1,"any",{"id":"5"}]
POST /get/5/edit  [2,["GET","PUT","DELETE"]]
POST /other/      [0]
GET /null         [1,null,[]]
GET /two/x/y      [1,"two",{"a":"x","b":"y"}]
POST /lower       [2,["post"]]
GET /lower        [2,["post"]]
GET /nowhere      [0]
PATCH /nowhere    [0]
GET /get/a%2Fb    [1,"get",{"id":"a%2Fb"}]
-- empty and missing data
[0]
Exception: The argument is not initialized or iterable()
[1,"root",[]]
bool(true)
bool(true)
The argument is not initialized or iterable()
notice: Undefined index: 0
notice: Undefined index: 1
notice: Undefined index: 0
notice: Undefined index: 1
Qon\Mvc\Route\Dispatcher\Regex::setData(): Argument #1 ($data) must be of type array, null given
