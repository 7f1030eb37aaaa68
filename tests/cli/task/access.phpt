--TEST--
Qon\Cli\Task: a task reads the container's services as its properties and registers what it writes
--FILE--
<?php
namespace Tasks;
class MainTask extends \Qon\Cli\Task {
    function mainAction($name) {
        $this->greeting = new \ArrayObject(["hello $name"]);
        return [get_class($this->console), get_class($this->router), $this->di === \Qon\Di::fetch(), $this->missing];
    }
}
$di = new \Qon\Di;
$console = new \Qon\Cli\Console($di);
$task = $console->handle(["app.php", "world"]);
var_dump($task instanceof \Qon\Cli\Task, $task instanceof \Qon\Di\Access, $di->get("dispatcher")->getReturnedValue());
var_dump($di->get("greeting")[0], $task->greeting === $di->get("greeting"));
var_dump((new \ReflectionClass(\Qon\Cli\Task::class))->isAbstract(), get_class_methods(\Qon\Cli\Task::class) == get_class_methods(\Qon\Di\Access::class));
?>
--EXPECT--
bool(true)
bool(true)
array(4) {
  [0]=>
  string(15) "Qon\Cli\Console"
  [1]=>
  string(14) "Qon\Cli\Router"
  [2]=>
  bool(true)
  [3]=>
  NULL
}
string(11) "hello world"
bool(true)
bool(false)
bool(true)
