--TEST--
Qon\Di: classes whose optional constructor parameters have built-in types build with their defaults; class types are still autowired
--FILE--
<?php
class Dep { public function __construct() { echo "Dep built\n"; } }
class Scalars {
    public $args;
    public function __construct(int $n = 5, ?string $s = null, mixed $m = [1], bool $b = true, ...$rest) { $this->args = func_get_args(); }
}
class WithDep { public $dep; public function __construct(?Dep $dep = null, int $n = 1) { $this->dep = $dep; } }
// An override of getDependencies still sees the build.
class Watching extends Qon\Di {
    public function getDependencies(array $parameters, array $primitives = []): array { echo "getDependencies\n"; return parent::getDependencies($parameters, $primitives); }
}
$di = new Qon\Di();
var_dump($di->get("s", "Scalars")->args);
var_dump(get_class($di->get("d", "WithDep")->dep));
var_dump(get_class((new Watching())->get("s", "Scalars")));
var_dump(get_class($di->get("response")), get_class($di->get("request")));
?>
--EXPECT--
array(0) {
}
Dep built
string(3) "Dep"
getDependencies
string(7) "Scalars"
string(17) "Qon\Http\Response"
string(16) "Qon\Http\Request"
