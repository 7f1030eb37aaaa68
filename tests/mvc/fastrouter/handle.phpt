--TEST--
Qon\Mvc\FastRouter::handle: the default routes, module, handler and action from the handler value, the variables or the defaults
--FILE--
<?php
$show = function ($r, ...$args) {
    try {
        $res = $r->handle(...$args);
        echo json_encode($args, JSON_UNESCAPED_SLASHES), " => ", json_encode($res, JSON_UNESCAPED_SLASHES), "\n";
    } catch (Qon\Exception $e) {
        echo json_encode($args, JSON_UNESCAPED_SLASHES), " => ", get_class($e), " ", $e->getMessage(), " (", $e->getCode(), ")\n";
    }
};
$r = new Qon\Mvc\FastRouter;
foreach (["/users/list/7", "", "/users", "/users/list", "/", "/Users", "/user-list", "/users/list/7/8"] as $uri) $show($r, "PATCH", $uri);
echo json_encode($r->getRoutes(), JSON_UNESCAPED_SLASHES), "\n", json_encode($r->getOptions()), "\n";
echo json_encode([$r->getMethod(), $r->getModule(), $r->getHandler(), $r->getAction(), $r->getParams()]), "\n";

echo "-- handler values and variables\n";
class Row implements ArrayAccess {
    function offsetExists($o): bool { echo "  offsetExists($o)\n"; return $o === "action"; }
    function offsetGet($o): mixed { return "from-object"; }
    function offsetSet($o, $v): void {}
    function offsetUnset($o): void {}
}
$r = (new Qon\Mvc\FastRouter)->setRoutes([
    ["GET", "/login/{x}", ["controller" => "user", "action" => "login"]],
    ["GET", "/slashes/{controller:.+}"],
    ["GET", "/{module}/{controller}/{action}"],
    ["GET", "/both/{controller}", ["controller" => "fixed", "module" => null]],
    ["GET", "/object/{controller}", new Row],
    ["GET", "/scalar/{action}", "a string handler"],
    new ArrayObject(["POST", "/row-object", ["action" => "posted"]]),
]);
foreach (["/login/7", "/admin/users/edit", "/both/b", "/slashes/a/b", "/object/o", "/scalar/s"] as $uri) $show($r, "GET", $uri);
$show($r, "POST", "/row-object");
$r->setDefaultModule("front")->setDefaultHandler("home")->setDefaultAction("show");
$show($r, "GET", "/login/8");
var_dump($r->setDefaults(["controller" => "ignored"]) === $r, $r->getDefaultHandler());
$r->setDefaults(["handler" => "main", "module" => null, "action" => "run", "other" => 1]);
var_dump($r->getDefaultModule(), $r->getDefaultHandler(), $r->getDefaultAction());

echo "-- what the dispatcher receives\n";
class Echoing extends Qon\Mvc\Route\Dispatcher\GroupCount {
    public $status = 1;
    function dispatch($m, $u) { echo "  dispatch(", var_export($m, true), ", ", var_export($u, true), ")\n"; return is_array($this->status) ? $this->status : [$this->status, ["x" => 1], ["v" => "1"]]; }
}
$e = new Echoing;
$r = (new Qon\Mvc\FastRouter)->setDispatcher($e);
$show($r);
$show($r, "get", "/Trailing/ ");
$e->status = 7;
$show($r, "GET", "/");
$e->status = "2";
$show($r, "GET", "/");
$e->status = [1];
set_error_handler(function ($no, $m) { echo "  notice: $m\n"; return true; });
$show($r, "GET", "/");
$e->status = [];
$show($r, "GET", "/");
?>
--EXPECT--
["PATCH","/users/list/7"] => {"module":"default","handler":"users","action":"list","params":{"param":"7"}}
["PATCH",""] => {"module":"default","handler":"index","action":"index","params":[]}
["PATCH","/users"] => {"module":"default","handler":"users","action":"index","params":[]}
["PATCH","/users/list"] => {"module":"default","handler":"users","action":"list","params":[]}
["PATCH","/"] => Qon\Exception The requested route could not be found (0)
["PATCH","/Users"] => Qon\Exception The requested route could not be found (0)
["PATCH","/user-list"] => Qon\Exception The requested route could not be found (0)
["PATCH","/users/list/7/8"] => Qon\Exception The requested route could not be found (0)
[["*","/{controller:[a-z]+}/{action:[a-z]+}[/{param}]"],["*","/{controller:[a-z]+}"],["*",""]]
{"routeParser":"Qon\\Mvc\\Route\\Parser\\Std","dataGenerator":"Qon\\Mvc\\Route\\DataGenerator\\GroupCount","dispatcher":"Qon\\Mvc\\Route\\Dispatcher\\GroupCount","cache":false}
["PATCH","default","users","list",[]]
-- handler values and variables
["GET","/login/7"] => {"module":"default","handler":"user","action":"login","params":{"x":"7"}}
["GET","/admin/users/edit"] => {"module":"admin","handler":"users","action":"edit","params":[]}
["GET","/both/b"] => {"module":null,"handler":"fixed","action":"index","params":{"controller":"b"}}
["GET","/slashes/a/b"] => {"module":"default","handler":"ab","action":"index","params":[]}
  offsetExists(module)
  offsetExists(controller)
  offsetExists(action)
["GET","/object/o"] => {"module":"default","handler":"o","action":"from-object","params":[]}
["GET","/scalar/s"] => {"module":"default","handler":"index","action":"s","params":[]}
["POST","/row-object"] => {"module":"default","handler":"index","action":"posted","params":[]}
["GET","/login/8"] => {"module":"front","handler":"user","action":"login","params":{"x":"8"}}
bool(true)
string(4) "home"
NULL
string(4) "main"
string(3) "run"
-- what the dispatcher receives
  dispatch('', '')
[] => {"module":"default","handler":"index","action":"index","params":{"v":"1"}}
  dispatch('get', '/Trailing/ ')
["get","/Trailing/ "] => {"module":"default","handler":"index","action":"index","params":{"v":"1"}}
  dispatch('GET', '/')
["GET","/"] => {"module":null,"handler":"index","action":"index","params":[]}
  dispatch('GET', '/')
["GET","/"] => Qon\Exception A request was made of a resource using a request method not supported by that resource (2)
  dispatch('GET', '/')
  notice: Undefined index: 1
  notice: Undefined index: 2
["GET","/"] => {"module":"default","handler":"index","action":"index","params":[]}
  dispatch('GET', '/')
  notice: Undefined index: 0
["GET","/"] => Qon\Exception The requested route could not be found (0)
