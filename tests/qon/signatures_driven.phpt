--TEST--
Signatures: overrides declared with string parameters receive strings from the framework's own calls (a missing key's null reaches a sanitiser as "", a removed cookie's value and domain as "")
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
