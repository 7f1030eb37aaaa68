--TEST--
Qon\Mvc\App::handle() without arguments: the request's getMethod() and get("_url") and the container's applyHook() are reached by name when a subclass overrides them
--FILE--
<?php
require __DIR__ . "/../../include/road_standins.php";
$_SERVER["REQUEST_METHOD"] = "PUT";
$_REQUEST = ["_url" => "/from/request"];

class TunnelRequest extends Qon\Http\Request {
    public function getMethod(): string { return "PATCH"; }
    public function get(?string $key, $defaultValue = null) { return "/tunnel/" . parent::get($key, $defaultValue); }
}
class HookLog extends Qon\Di {
    public function applyHook(string $name, ?array $args = null, $context = null) {
        StandinLog::add("applyHook($name, " . count($args) . ")");
        return parent::applyHook($name, $args, $context);
    }
}
$response = fn() => (new Qon\Http\Response)->setBody("");
$cases = [
    "own classes" => [new Qon\Di, new Qon\Http\Request],
    "overrides" => [new HookLog, new TunnelRequest],
];
foreach ($cases as $label => [$di, $request]) {
    echo "$label:\n";
    $di->set("request", $request);
    $di->set("router", new StandinRouter($response()));
    $di->set("response", $response());
    ob_start();
    (new Qon\Mvc\App($di))->handle();
    ob_end_clean();
    echo StandinLog::take(), "\n";
    // The own applyHook leaves the hook keys it applied in the table.
    echo implode(",", array_keys($di->getHooks())), "\n";
}
?>
--EXPECT--
own classes:
router.handle('PUT', '/from/request')
app.after.router.handle,app.after.handle
overrides:
router.handle('PATCH', '/tunnel//from/request')
applyHook(app.after.router.handle, 1)
applyHook(app.after.handle, 1)
app.after.router.handle,app.after.handle
