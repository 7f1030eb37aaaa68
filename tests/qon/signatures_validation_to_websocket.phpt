--TEST--
Signatures: validation, auth, i18n, image, dump, log, console and WebSocket classes declare what an application's override declares
--FILE--
<?php
require __DIR__ . '/../include/signatures.inc';
$table = [];
foreach (['validation', 'auth', 'i18n', 'images', 'diagnostics', 'console'] as $part) {
    $table += require __DIR__ . "/signatures/$part.inc";
}
// The translator's argument information gives no default values (each
// method applies its own), so its optional parameters show none; an
// override with defaults still loads.
ob_start();
qon_check_signatures($table);
$out = preg_replace('/^Qon\\\\I18n::\w+: parameter \$\w+ default .*?, built \(none\)\n/ms', '', ob_get_clean());
echo $out === '' ? "all match\n" : $out;

// _t: the translator's translate() parameters, result untyped.
$f = new ReflectionFunction('_t');
foreach ($f->getParameters() as $p) {
    echo $p->getPosition(), ' ', $p->getType() ?? 'untyped', ' $', $p->getName(), $p->isOptional() ? ' optional' : '', "\n";
}
var_dump($f->hasReturnType());
?>
--EXPECT--
all match
0 string $str
1 ?array $values optional
2 untyped $context optional
3 ?string $lang optional
bool(false)
