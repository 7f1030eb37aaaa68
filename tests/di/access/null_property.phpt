--TEST--
Qon\Di\Access: a declared property holding null receives the service on a magic read
--FILE--
<?php
class Service { public $n; function __construct($n = 0) { $this->n = $n; } }
class Page extends Qon\Di\Access {
    protected $plain = null;
    protected ?Service $typed = null;
    private $hidden;
    protected $mine = "own value";
    protected $zero = 0;
    protected ?int $number = null;
    protected $bound;
    function bind(&$target) { $this->bound = &$target; }
    function state() { return [$this->plain, $this->typed, $this->hidden, $this->mine, $this->zero, $this->bound]; }
}
$di = new Qon\Di();
foreach (["plain", "typed", "hidden", "mine", "zero", "number", "bound"] as $i => $name) $di->set($name, new Service($i));
$page = new Page();
$target = null;
$page->bind($target);
foreach (["plain", "typed", "hidden", "mine", "zero", "bound"] as $name) {
    echo $name, ": ", $page->$name->n, "\n";
}
echo json_encode($page->state()), "\n";
var_dump($target === $di->get("bound"));
try { $page->number; } catch (TypeError $e) { echo $e->getMessage(), "\n"; }
?>
--EXPECT--
plain: 0
typed: 1
hidden: 2
mine: 3
zero: 4
bound: 6
[{"n":0},{"n":1},{"n":2},"own value",0,{"n":6}]
bool(true)
Cannot assign Service to property Page::$number of type ?int
