--TEST--
Qon\Mvc\Url: overrides are reached by name, bad arguments raise the engine's errors, odd input never crashes
--FILE--
<?php
function show(callable $fn) {
    try { echo json_encode($fn(), JSON_UNESCAPED_SLASHES), "\n"; } catch (Throwable $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
}
class LangUrl extends Qon\Mvc\Url {
    public function getBaseUri() { return "/en/"; }
    public function href(?string $uri = null): string { return "cdn:" . $uri; }
}
class Loud extends Qon\Mvc\Url {
    public function get($uri = null, $args = null, bool $local = true) { return func_get_args(); }
}
$lang = new LangUrl;
show(fn() => [$lang->rel("post"), $lang->get("/post"), $lang->getStatic("a.css"), $lang->getStatic()]);
show(fn() => (new Loud)->rel());
show(fn() => (new Loud)->rel("x", ["a" => 1], 0));

$url = new Qon\Mvc\Url;
show(fn() => $url->get("x", null, []));
show(fn() => $url->href([]));
show(fn() => $url->get("x", "not empty"));
show(fn() => $url->get(["a"], null, false));
show(fn() => $url->get(new stdClass));
set_error_handler(function ($no, $msg) { echo "warning: $msg\n"; return true; });
show(fn() => $url->get(["a"]));
restore_error_handler();
show(fn() => $url->get(new ArrayObject(["q" => 1]), ["z" => 1]));

// Binary bytes and a long path.
show(fn() => bin2hex($url->get("a\0b\xFF", ["k\0" => "v\xFF"])));
show(fn() => strlen($url->get(str_repeat("seg/", 250000), ["p" => str_repeat("x", 100000)])));
show(fn() => $url->get("\0//host", null, false));

$di = new Qon\Di;
show(fn() => get_class($di->get("url")) . " " . $di->get("url")->rel("a"));
?>
--EXPECT--
["/en/post","/en/post","cdn:a.css","cdn:"]
[null,null,true]
["x",{"a":1},false]
TypeError: Qon\Mvc\Url::get(): Argument #3 ($local) must be of type bool, array given
TypeError: Qon\Mvc\Url::href(): Argument #1 ($uri) must be of type ?string, array given
TypeError: http_build_query(): Argument #1 ($data) must be of type array, string given
TypeError: parse_url(): Argument #1 ($url) must be of type string, array given
Error: Object of class stdClass could not be converted to string
warning: Array to string conversion
"/Array"
Error: Object of class ArrayObject could not be converted to string
"2f610062ff3f6b2530303d76254646"
1100004
"/\u0000//host"
"Qon\\Mvc\\Url /a"
