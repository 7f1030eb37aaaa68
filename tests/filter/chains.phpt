--TEST--
Qon\Filter: chains, unknown names, custom filters, minifier reuse and subclasses overriding doSanitize
--FILE--
<?php
function show(callable $fn) {
    try { var_dump($fn()); } catch (Throwable $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
}
$f = new Qon\Filter;

echo "-- chains\n";
show(fn() => $f->sanitize("yes", "bool|int"));
show(fn() => $f->sanitize("12abc", "int|bool"));
show(fn() => $f->sanitize(" Some_Text  ", ["trim" => "human", "upper"]));
show(fn() => $f->sanitize([1, 2], null));
show(fn() => $f->sanitize("x", []));
show(fn() => $f->sanitize("x", 5));
show(fn() => $f->sanitize("x", new stdClass));

echo "-- unknown names\n";
foreach (["", "int|", "int | lower", "INT", "lower|nope|upper"] as $chain) show(fn() => $f->sanitize("Ab", $chain));
show(fn() => $f->sanitize("a", [[]]));
show(fn() => $f->sanitize([1], "int"));
show(fn() => $f->sanitize(new stdClass, "int"));

echo "-- custom filters\n";
show(fn() => $f->add("x", "not an object"));
var_dump($f->add("int", function ($v) { return "custom:" . var_export($v, true); }) === $f);
show(fn() => $f->sanitize(5, "int"));
show(fn() => $f->sanitize(null, "int|upper"));
class Wrap { public function sanitize($v) { return "[$v]"; } }
$f->add("wrap", new Wrap)->add("7", fn($v) => "seven");
show(fn() => $f->sanitize(1.5, "wrap|wrap"));
show(fn() => $f->sanitize("a", [7, "wrap"]));
$f->add("broken", new ArrayObject([]));
show(fn() => $f->sanitize("a", "broken"));
$f->add("throws", function ($v) { throw new DomainException("from filter"); });
show(fn() => $f->sanitize("a", "wrap|throws|wrap"));
$r = new ReflectionProperty(Qon\Filter::class, "filters");
$r->setAccessible(true);
var_dump(array_keys($r->getValue($f)));

echo "-- minifiers are created once and can be replaced\n";
$g = new Qon\Filter;
var_dump($r->getValue($g));
show(fn() => $g->sanitize("a { color: red; }", "cssmin"));
$css = $r->getValue($g)["cssmin"];
$g->sanitize("b { }", "cssmin|jsmin");
var_dump(get_class($css), $r->getValue($g)["cssmin"] === $css, get_class($r->getValue($g)["jsmin"]));
show(fn() => $g->sanitize("x = '", "jsmin"));
$g->add("cssmin", fn($v) => "mine");
show(fn() => $g->sanitize("a{}", "cssmin"));

echo "-- a subclass overriding doSanitize sees every step\n";
class Loud extends Qon\Filter {
    protected function doSanitize($value, $filter) {
        if ($filter === "reverse") return strrev($value);
        echo "step ", json_encode($value), " ", json_encode($filter), "\n";
        return parent::doSanitize($value, $filter);
    }
}
$l = new Loud;
show(fn() => $l->sanitize(true, "reverse|int|upper"));
show(fn() => $l->sanitize("abc", "reverse|nope"));
?>
--EXPECT--
-- chains
int(1)
bool(false)
string(10) "SOME  TEXT"
array(2) {
  [0]=>
  int(1)
  [1]=>
  int(2)
}
string(1) "x"
string(1) "x"
string(1) "x"
-- unknown names
Qon\Exception: Filter '' is not supported
Qon\Exception: Filter '' is not supported
Qon\Exception: Filter 'int ' is not supported
Qon\Exception: Filter 'INT' is not supported
Qon\Exception: Filter 'nope' is not supported
TypeError: Qon\Filter::doSanitize(): Argument #2 ($filter) must be of type ?string, array given
TypeError: Qon\Filter::doSanitize(): Argument #1 ($value) must be of type ?string, array given
TypeError: Qon\Filter::doSanitize(): Argument #1 ($value) must be of type ?string, stdClass given
-- custom filters
Qon\Exception: Filter must be an object
bool(true)
string(10) "custom:'5'"
string(9) "CUSTOM:''"
string(7) "[[1.5]]"
string(7) "[seven]"
RuntimeException: Call to undefined method ArrayObject::sanitize()
DomainException: from filter
array(5) {
  [0]=>
  string(3) "int"
  [1]=>
  string(4) "wrap"
  [2]=>
  int(7)
  [3]=>
  string(6) "broken"
  [4]=>
  string(6) "throws"
}
-- minifiers are created once and can be replaced
NULL
string(14) "a{color: red;}"
string(14) "Qon\Filter\Css"
bool(true)
string(13) "Qon\Filter\Js"
Qon\Exception: Unterminated string literal.
string(4) "mine"
-- a subclass overriding doSanitize sees every step
step "1" "int"
step "1" "upper"
string(1) "1"
step "cba" "nope"
Qon\Exception: Filter 'nope' is not supported
