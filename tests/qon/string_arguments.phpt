--TEST--
Framework calls by name hand a string to the parameters the methods declare string (null standing for ""): setcookie from set/remove, doSanitize from sanitize and getValue, xmlEncode from its own recursion
--EXTENSIONS--
dom
--FILE--
<?php
$seen = [];
$types = fn(array $args) => implode(', ', array_map('get_debug_type', $args));
class Jar extends Qon\Cookies {
    protected function setcookie(string $name, ?string $value, int $expire, ?string $path, ?string $domain, bool $secure, bool $httpOnly) {
        $GLOBALS['seen'][] = "setcookie(" . $GLOBALS['types'](func_get_args()) . ")";
        return true;
    }
}
class Filters extends Qon\Filter {
    protected function doSanitize(?string $value, ?string $filter) {
        $GLOBALS['seen'][] = "doSanitize(" . $GLOBALS['types'](func_get_args()) . ")";
        return parent::doSanitize($value, $filter);
    }
}
class Xml extends Qon\Http\Response {
    public function xmlEncode($data, ?string $root = "root", ?\DOMElement $domNode = null) {
        if ($domNode) $GLOBALS['seen'][] = "xmlEncode(" . $GLOBALS['types'](func_get_args()) . ")";
        return parent::xmlEncode($data, $root, $domNode);
    }
}
$di = new Qon\Di();
$di->set('filter', new Filters());
$jar = new Jar('salt');
$jar->setEncrypt(false);
$jar->set('a', 'v');
$jar->remove('a');
$di->get('filter')->sanitize(null, 'int');
(new Qon\Arr([]))->getValue('missing', 'string');
(new Xml)->xmlEncode(['a' => ['b' => 1]]);
echo implode("\n", $seen), "\n";
?>
--EXPECT--
setcookie(string, string, int, string, string, bool, bool)
setcookie(string, string, int, string, string, bool, bool)
doSanitize(string, string)
doSanitize(string, string)
xmlEncode(array, string, DOMElement)
xmlEncode(array, string, DOMElement)
xmlEncode(int, string, DOMElement)
