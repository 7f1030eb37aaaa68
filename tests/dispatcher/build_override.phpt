--TEST--
Qon\Dispatcher::dispatch builds the handler through the container's build(): an override is reached by name, the own one builds directly with reflection's rules
--FILE--
<?php
namespace Handlers;
class PageHandler {
    public $made = "plain";
    public function __construct($tag = "default") { $this->made = $tag; }
    public function showAction() { return $this->made; }
}
abstract class ShutHandler { public function showAction() {} }
class HiddenHandler { private function __construct() {} public function showAction() {} }

namespace Main;
class Builder extends \Qon\Di {
    public static $log = [];
    public function build($service, $parameters = []) {
        self::$log[] = "build($service)";
        $built = parent::build($service, $parameters);
        if ($built instanceof \Handlers\PageHandler) $built->made = "via override";
        return $built;
    }
}
class D extends \Qon\Dispatcher {}
function run(string $class, string $handler) {
    // The container constructed last is the one the new dispatcher uses.
    $di = new $class;
    $d = new D;
    $d->setHandler($handler)->setAction("show");
    try {
        $d->dispatch();
        echo get_class($di), " $handler: ", $d->getReturnedValue(), "\n";
    } catch (\Throwable $e) {
        echo get_class($di), " $handler: ", get_class($e), ": ", $e->getMessage(), "\n";
    }
}
foreach ([\Qon\Di::class, Builder::class] as $class) {
    foreach (["page", "shut", "hidden"] as $handler) run($class, $handler);
}
echo implode(" ", Builder::$log), "\n";
?>
--EXPECT--
Qon\Di page: default
Qon\Di shut: Qon\Exception: Service '\Handlers\ShutHandler' is not instantiable
Qon\Di hidden: Qon\Exception: Service '\Handlers\HiddenHandler' is not instantiable
Main\Builder page: via override
Main\Builder shut: Qon\Exception: Service '\Handlers\ShutHandler' is not instantiable
Main\Builder hidden: Qon\Exception: Service '\Handlers\HiddenHandler' is not instantiable
build(Qon\Http\Response) build(\Handlers\PageHandler) build(Qon\Http\Response) build(\Handlers\ShutHandler) build(Qon\Http\Response) build(\Handlers\HiddenHandler)
