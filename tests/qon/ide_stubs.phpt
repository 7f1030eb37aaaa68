--TEST--
Module: stubs/qon.php, the declarations file for IDEs, declares what the module registers (classes, constants, properties, method signatures)
--SKIPIF--
<?php if (getenv('SKIP_ASAN')) die("skip the declarations do not depend on the build"); ?>
--FILE--
<?php
// The API of every Qon\ class and interface and of the function _t, one
// line per member, as reflection sees it.
$dump = <<<'PHP'
<?php
if (isset($argv[1])) require $argv[1];
$type = fn(?ReflectionType $t) => $t === null ? "" : (string)$t;
$sorted = function (array $a) { sort($a); return $a; };
$out = [];
$names = array_merge(get_declared_interfaces(), get_declared_classes());
sort($names);
foreach ($names as $name) {
    if (!str_starts_with($name, "Qon\\")) continue;
    $c = new ReflectionClass($name);
    $out[] = ($c->isInterface() ? "interface" : ($c->isAbstract() ? "abstract class" : ($c->isFinal() ? "final class" : "class")))
        . " $name" . ($c->getParentClass() ? " extends " . $c->getParentClass()->name : "")
        . ($c->getInterfaceNames() ? " implements " . implode(",", $sorted($c->getInterfaceNames())) : "");
    $consts = $c->getReflectionConstants();
    usort($consts, fn($a, $b) => strcmp($a->name, $b->name));
    foreach ($consts as $k) $out[] = "  const $k->name = " . var_export($k->getValue(), true);
    $props = $c->getProperties();
    usort($props, fn($a, $b) => strcmp($a->name, $b->name));
    foreach ($props as $p) {
        $out[] = "  " . implode(" ", Reflection::getModifierNames($p->getModifiers())) . " " . $type($p->getType()) . " \$$p->name";
    }
    $methods = $c->getMethods();
    usort($methods, fn($a, $b) => strcmp($a->name, $b->name));
    foreach ($methods as $m) {
        $params = array_map(fn($p) => trim($type($p->getType()) . " " . ($p->isPassedByReference() ? "&" : "")
            . ($p->isVariadic() ? "..." : "") . "\$$p->name" . ($p->isOptional() && !$p->isVariadic() ? " = ?" : "")), $m->getParameters());
        $out[] = "  " . implode(" ", Reflection::getModifierNames($m->getModifiers())) . " $m->name(" . implode(", ", $params) . ")"
            . ($m->hasReturnType() || $m->hasTentativeReturnType() ? ": " . $type($m->getReturnType() ?? $m->getTentativeReturnType()) : "")
            . ($m->class !== $name ? " [from $m->class]" : "");
    }
}
$f = new ReflectionFunction("_t");
$out[] = "function _t(" . implode(", ", array_map(fn($p) => "\$$p->name" . ($p->isOptional() ? " = ?" : ""), $f->getParameters())) . ")";
echo implode("\n", $out), "\n";
PHP;
$script = sys_get_temp_dir() . "/qon-ide-" . getmypid() . ".php";
file_put_contents($script, $dump);
$php = escapeshellarg(PHP_BINARY) . " -n";
$module = shell_exec("$php -d extension=" . escapeshellarg(getenv("QON_SO")) . " " . escapeshellarg($script));
$file = shell_exec("$php " . escapeshellarg($script) . " " . escapeshellarg(__DIR__ . "/../../stubs/qon.php") . " 2>&1");
unlink($script);
echo substr_count($module, "\nclass ") + substr_count($module, "\nabstract class ") + substr_count($module, "\ninterface ")
    + (int)preg_match('/^(abstract class|class|interface) /', $module), " classes and interfaces\n";
if ($module === $file) {
    echo "the same declarations\n";
} else {
    $a = explode("\n", $module); $b = explode("\n", $file);
    echo "module only:\n", implode("\n", array_slice(array_diff($a, $b), 0, 20)), "\nfile only:\n", implode("\n", array_slice(array_diff($b, $a), 0, 20)), "\n";
}
?>
--EXPECT--
121 classes and interfaces
the same declarations
