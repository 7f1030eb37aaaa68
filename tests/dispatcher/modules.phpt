--TEST--
Qon\Dispatcher: modules register their namespace with the loader, are built with the container, and a forward to another module dispatches in that module's namespace
--FILE--
<?php
$root = sys_get_temp_dir() . "/qon-modules-" . getmypid();
$files = [
    "blog/Blog.php" => '<?php namespace Blog; class Blog {
        function __construct($di) { echo "Blog module built with ", get_class($di), "\n"; }
        function registerAutoloaders($loader = null) { echo "autoloaders: ", get_class($loader), "\n"; }
        function registerServices($di) { $di->set("blogService", new \ArrayObject); } }',
    "blog/Handlers/PostHandler.php" => '<?php namespace Blog\Handlers; class PostHandler {
        function showAction() { echo "post shown\n"; $GLOBALS["d"]->forward(["module" => "shop", "handler" => "cart", "action" => "show"]); } }',
    "shop/Main.php" => '<?php namespace Shop\Shop; class Main implements \Qon\Mvc\ModuleInterface {
        function registerAutoloaders(?\Qon\Loader $loader = null) {} function registerServices(\Qon\Di $di) {} }',
    "shop/Handlers/CartHandler.php" => '<?php namespace Shop\Shop\Handlers; class CartHandler { function showAction() { echo "cart shown\n"; } }',
    "bare/Module.php" => '<?php namespace Module; class Module { function registerAutoloaders() {} }',
];
foreach ($files as $name => $code) { @mkdir(dirname("$root/$name"), 0777, true); file_put_contents("$root/$name", $code); }

class D extends Qon\Dispatcher {}
$di = new Qon\Di;
$d = $GLOBALS["d"] = new D;
$d->setModules([
    "blog" => ["path" => "$root/blog/", "class" => "Blog"],
    "shop" => ["path" => "$root/shop/", "class" => "Main", "namespace" => "Shop\\Shop"],
]);
$d->setModule("blog")->setHandler("post")->setAction("show");
echo get_class($d->dispatch()), " in ", $d->getNamespace(), ", handlers below ", $d->getDefaultNamespace(), "\n";
var_dump($di->has("blogService"), $d->getForwards());

// A default namespace the application set itself stays for every module.
$d = $GLOBALS["d"] = new D;
$d->setModules(["shop" => ["path" => "$root/shop", "class" => "Main", "namespace" => "Shop\\Shop"]])
  ->setDefaultNamespace("Elsewhere")->setModule("shop")->setHandler("cart")->setAction("show");
try { $d->dispatch(); } catch (Qon\Exception $e) { echo $e->getMessage(), "\n"; }

// A module table given as an ArrayAccess object.
$d = new D;
$d->setModules(new ArrayObject(["shop" => ["path" => "$root/shop", "class" => "Main", "namespace" => "Shop\\Shop"]]))
  ->setModule("shop")->setHandler("cart")->setAction("show");
echo get_class($d->dispatch()), "\n";

// Module definition errors.
$cases = [
    "unregistered" => [["blog" => []], "nope"],
    "not an array" => [["blog" => "x"], "blog"],
    "missing path" => [["blog" => ["path" => "$root/none"]], "blog"],
    "path not a string" => [["blog" => ["path" => ["$root"]]], "blog"],
    "empty definition" => [["m" => []], "m"],
    "bare module" => [["bare" => ["path" => "$root/bare"]], "bare"],
];
foreach ($cases as $label => [$modules, $module]) {
    $d = new D;
    $d->setModules($modules)->setModule($module)->setHandler("x")->setAction("y");
    try { $d->dispatch(); } catch (Throwable $e) { echo "$label: ", get_class($e), ": ", str_replace($root, "ROOT", $e->getMessage()), "\n"; }
}
foreach (array_reverse(array_keys($files)) as $name) unlink("$root/$name");
foreach (["blog/Handlers", "blog", "shop/Handlers", "shop", "bare", ""] as $dir) rmdir("$root/$dir");
?>
--EXPECTF--
Blog module built with Qon\Di
autoloaders: Qon\Loader
post shown
cart shown
Shop\Shop\Handlers\CartHandler in Shop\Shop, handlers below Shop\Shop\Handlers
bool(true)
int(2)
Elsewhere\CartHandler handler class cannot be loaded
cart shown
Shop\Shop\Handlers\CartHandler
unregistered: Qon\Exception: Module 'nope' isn't registered in the application container
not an array: Qon\Exception: Module definition must be an array
missing path: Qon\Exception: Module definition path 'ROOT/none' doesn't exist

Warning: Array to string conversion in %s on line %d
path not a string: Qon\Exception: Module definition path 'Array' doesn't exist
empty definition: Error: Class "Module\Module" not found
bare module: RuntimeException: Call to undefined method Module\Module::registerservices()
