--TEST--
Qon\Di autowiring: cycles raise Qon\Exception naming them, and leave later builds working
--FILE--
<?php
class Node { function __construct(Node $parent) {} }
class A { function __construct(B $b) {} }
class B { function __construct(A $a) {} }
class Top { function __construct(A $a) {} }
// a cycle closed by a constructor body rather than a parameter
class Back { function __construct(Lazy $lazy) {} }
class Lazy { function __construct() { Qon\Di::fetch()->build("Back"); } }
$di = new Qon\Di();
$cases = [
    fn () => $di->get("node", "Node"),
    fn () => $di->build("A"),
    fn () => $di->set("top", "Top"),
    fn () => $di->build("Back"),
];
foreach ($cases as $case) {
    try { $case(); echo "built\n"; } catch (Qon\Exception $e) { echo $e->getMessage(), "\n"; }
}
var_dump($di->has("node"), $di->has("top"));

echo "-- nothing stays marked as under way\n";
$b = (new ReflectionClass("B"))->newInstanceWithoutConstructor();
var_dump(get_class($di->build("A", ["b" => $b])));
// a constructor may build another object of its own class
class Tree {
    public $child;
    function __construct(Leaf $leaf, $depth = 0) {
        if ($depth < 2) $this->child = Qon\Di::fetch()->build("Tree", ["depth" => $depth + 1]);
    }
}
class Leaf {}
var_dump(get_class($di->build("Tree")->child->child), $di->build("Tree")->child->child->child);
?>
--EXPECT--
Cyclic dependency while building 'Node': Node -> Node
Cyclic dependency while building 'A': A -> B -> A
Cyclic dependency while building 'A': A -> B -> A
Cyclic dependency while building 'Back': Back -> Back
bool(false)
bool(false)
-- nothing stays marked as under way
string(1) "A"
string(4) "Tree"
NULL
