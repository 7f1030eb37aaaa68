--TEST--
Qon\Cli\Dispatcher: task and action resolution from the command line, the loop's order, and its error codes
--FILE--
<?php
namespace Tasks;
class MainTask extends \Qon\Cli\Task {
    function mainAction(...$args) { echo "main ", json_encode($args), "\n"; return "main done"; }
}
class UserListTask extends \Qon\Cli\Task {
    function before() { echo "before\n"; }
    function initialize() { echo "initialize\n"; }
    function showAction($id, $verbose, $limit) {
        echo "show ", var_export([$id, $verbose, $limit], true), "\n";
        echo "console service: ", get_class($this->console), "\n";
    }
    function after() { echo "after\n"; }
}
class LoopTask extends \Qon\Cli\Task {
    function mainAction() { $this->dispatcher->forward(["action" => "main"]); }
}
class ForwardTask extends \Qon\Cli\Task {
    function mainAction($to) { echo "forwarding to $to\n"; $this->dispatcher->forward(["handler" => $to, "params" => ["fwd"]]); }
}
namespace Main;
use Qon\Cli\Console;

$di = new \Qon\Di;
$console = new Console($di);
var_dump(get_class($di->get("router")), get_class($di->get("dispatcher")));
$d = $di->get("dispatcher");
var_dump([$d->getHandlers(), $d->getHandlerSuffix(), $d->getActionSuffix(), $d->getLoops(), $d->getModules(), $d->getParams()]);

function attempt(array $argv) {
    $di = new \Qon\Di;
    $console = new Console($di);
    echo "-- ", implode(" ", array_slice($argv, 1)), "\n";
    try {
        $task = $console->handle($argv);
        echo "=> ", get_class($task), " returned ", var_export($di->get("dispatcher")->getReturnedValue(), true), "\n";
    } catch (\Throwable $e) {
        echo get_class($e), " (", $e->getCode(), "): ", strtok($e->getMessage(), ","), "\n";
    }
}
attempt(["app.php"]);
attempt(["app.php", "a", "--k=v", "b"]);
attempt(["app.php", "--handler=user_list", "42", "--action=show", "--verbose", "--limit=a=b"]);
attempt(["app.php", "--handler=forward", "main"]);
attempt(["app.php", "--handler=missing"]);
attempt(["app.php", "--action=absent"]);
attempt(["app.php", "--handler=loop"]);
attempt(["app.php", "--handler=user_list", "--action=show", "only-one"]);

echo "== parameters that are not an array\n";
$di = new \Qon\Di;
$d = $di->get("dispatcher");
try { $d->setHandler("main")->setAction("main")->setParams("x")->dispatch(); } catch (\Qon\Exception $e) { echo $e->getCode(), ": ", $e->getMessage(), "\n"; }

echo "== modules\n";
$di = new \Qon\Di;
$console = new Console($di);
$console->addModule("shell", ["namespace" => "App\\Shell", "path" => __DIR__ . "/fixtures/shell/Module.php"]);
(new \Qon\Loader)->addNamespace("App\\Shell\\Tasks", __DIR__ . "/fixtures/shell/tasks")->register();
require __DIR__ . "/fixtures/shell/Module.php";
$task = $console->handle(["app.php", "x"]);
echo get_class($task), ": ", $di->get("dispatcher")->getReturnedValue(), "\n";
try { $console->handle(["app.php", "--module=other"]); } catch (\Qon\Exception $e) { echo $e->getMessage(), "\n"; }
?>
--EXPECT--
string(14) "Qon\Cli\Router"
string(18) "Qon\Cli\Dispatcher"
array(6) {
  [0]=>
  string(5) "Tasks"
  [1]=>
  string(4) "Task"
  [2]=>
  string(6) "Action"
  [3]=>
  int(16)
  [4]=>
  array(0) {
  }
  [5]=>
  array(0) {
  }
}
-- 
main []
=> Tasks\MainTask returned 'main done'
-- a --k=v b
main ["a","v","b"]
=> Tasks\MainTask returned 'main done'
-- --handler=user_list 42 --action=show --verbose --limit=a=b
before
initialize
show array (
  0 => '42',
  1 => NULL,
  2 => 'a=b',
)
console service: Qon\Cli\Console
after
=> Tasks\UserListTask returned NULL
-- --handler=forward main
forwarding to main
main ["fwd"]
=> Tasks\MainTask returned 'main done'
-- --handler=missing
Qon\Exception (2): \Tasks\MissingTask handler class cannot be loaded
-- --action=absent
Qon\Exception (3): Action 'absent' was not found on handler 'main'
-- --handler=loop
Qon\Exception (1): Dispatcher has detected a cyclic routing causing stability problems
-- --handler=user_list --action=show only-one
before
initialize
ArgumentCountError (0): Too few arguments to function Tasks\UserListTask::showAction()
== parameters that are not an array
4: Action parameters must be an array
== modules
App\Shell\Tasks\MainTask: module task ["x"]
Module 'other' isn't registered in the application container
