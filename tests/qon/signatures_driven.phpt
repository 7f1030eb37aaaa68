--TEST--
Signatures: overrides declared with string parameters receive strings from the framework's own calls (a missing key's null reaches a sanitiser as ""; a removed cookie's value and domain, a route row without a pattern, the fast router's missing method and URI, an asset without a path all as "")
--FILE--
<?php
class TypedFilter extends Qon\Filter {
    protected function doSanitize(string $value, string $filter) {
        echo "doSanitize(", json_encode($value), ", ", json_encode($filter), ")\n";
        return parent::doSanitize($value, $filter);
    }
}
class TypedCookies extends Qon\Cookies {
    protected function setcookie(string $name, string $value, int $expire, string $path, string $domain, bool $secure, bool $httpOnly) {
        echo "setcookie(", json_encode(func_get_args()), ")\n";
        return true;
    }
}
class TypedRouter extends Qon\Mvc\Router {
    public function addRoute(string $name, string $uri, ?array $regex = null, $method = "*") {
        echo "addRoute(", json_encode(func_get_args()), ")\n";
        return parent::addRoute($name, $uri, $regex, $method);
    }
}
class TypedDispatcher extends Qon\Mvc\Route\Dispatcher\GroupCount {
    public function dispatch(string $httpMethod, string $uri) {
        echo "dispatch(", json_encode(func_get_args()), ")\n";
        return parent::dispatch($httpMethod, $uri);
    }
}
class TypedAssets extends Qon\Assets {
    protected function prepare(string $uri, string $type, $minify) {
        echo "prepare(", json_encode(func_get_args()), ")\n";
        return parent::prepare($uri, $type, $minify);
    }
}
$di = new Qon\Di();
$di->set("filter", new TypedFilter());
$arr = new Qon\Arr(["n" => "7", "none" => null]);
var_dump($arr->getValue("missing", "upper|int"));
var_dump($arr->getValue("none", ["upper", "int"], "fallback"));
var_dump($arr->getValue("n", ["upper", "int"]));

$cookies = new TypedCookies("salt");
$cookies->remove("gone");
$cookies->setDomain(null)->setPath(null);
$cookies->remove("again");

$r = new TypedRouter();
@$r->setRoutes(["odd" => ["GET"]]);
$f = new Qon\Mvc\FastRouter();
$f->setOptions(["dispatcher" => "TypedDispatcher"]);
$f->setRoutes([["GET", "/", "x"]]);
try { var_dump($f->handle()); } catch (Throwable $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
$di->set("filter", new Qon\Filter());
$a = new TypedAssets();
$a->addCss([]);
var_dump($a->getCss());
?>
--EXPECT--
doSanitize("", "upper")
doSanitize("", "int")
int(0)
doSanitize("", "upper")
doSanitize("", "int")
int(0)
doSanitize("7", "upper")
doSanitize("7", "int")
int(7)
setcookie(["gone","",-86400,"\/","",false,false])
setcookie(["again","",-86400,"","",false,false])
addRoute(["odd","",[],"GET"])
dispatch(["",""])
Qon\Exception: The requested route could not be found
prepare(["","css",0])
array(1) {
  [0]=>
  string(49) "<link rel="stylesheet" type="text/css" href="/">
"
}
