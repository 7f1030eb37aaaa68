--TEST--
Qon\Mvc\Router: malformed and huge URIs, broken routes and PCRE failures give a clear answer, in silent mode too
--FILE--
<?php
$di = new Qon\Di;
$r = (new Qon\Mvc\Router)->setRoutes();
$answer = function ($m, $u) use (&$r) {
    try {
        $res = $r->handle($m, $u);
        return is_array($res) ? "route " . strlen($res["handler"]) . " " . json_encode($res["params"], JSON_INVALID_UTF8_SUBSTITUTE)
                              : "response " . $res->getStatus();
    } catch (Throwable $e) { return get_class($e) . " (" . strlen($e->getMessage()) . " bytes)"; }
};
echo "-- the default route set\n";
foreach (["/\xff", "/users/\xc3", "/" . str_repeat("a", 1 << 20), "/a/b/c\0d", "/%2e%2e/%00", "/caf%C3%A9/x", "/" . str_repeat("/", 100000)] as $uri) {
    echo $answer("GET", $uri), "\n";
}
$r->setSilent(true);
echo $answer("GET", "/\xff"), "\n";

echo "-- a broken route warns and is passed over\n";
$r = new Qon\Mvc\Router;
$r->addRoute("broken", "/x[/{id}");
$r->addRoute("good", "/x[/{id}]");
echo $answer("GET", "/x/1"), "\n";

echo "-- a PCRE failure is an error, also in silent mode\n";
ini_set("pcre.jit", "0");
ini_set("pcre.backtrack_limit", "10000");
$r = (new Qon\Mvc\Router)->setSilent(true);
$r->addRoute("slow", "/{slug}", ["slug" => "(a+)+b"]);
$r->addRoute("all", "/{any}");
try { $r->handle("GET", "/" . str_repeat("a", 40) . "cb"); } catch (Qon\Exception $e) { echo $e->getMessage(), "\n"; }
?>
--EXPECTF--
-- the default route set
Qon\Exception (43 bytes)
Qon\Exception (49 bytes)
route 1048576 []
route 1 {"id":"c\u0000d"}
Qon\Exception (52 bytes)
Qon\Exception (53 bytes)
route 5 []
response 404
-- a broken route warns and is passed over

Warning: Qon\Mvc\Route::matches(): Compilation failed: missing closing parenthesis at offset %d in %s on line %d
route 5 {"id":"1"}
-- a PCRE failure is an error, also in silent mode
Unable to match the URI against the route /{slug}: Backtrack limit exhausted
