--TEST--
Qon\Mvc\Url::href declares no return type: an application subclass overriding it without types loads, and getStatic uses it
--FILE--
<?php
class CdnUrl extends Qon\Mvc\Url {
    public function href($uri = null) { return $uri === "none" ? null : "https://cdn.test" . parent::href($uri); }
}
$u = new CdnUrl;
var_dump($u->getStatic("css/a.css"), $u->getStatic("none"), (new ReflectionMethod(Qon\Mvc\Url::class, "href"))->hasReturnType());
?>
--EXPECT--
string(26) "https://cdn.test/css/a.css"
NULL
bool(false)
