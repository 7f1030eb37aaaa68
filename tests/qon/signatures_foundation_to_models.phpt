--TEST--
Signatures: the classes from the container to the models as an application declares them (overriding subclasses load; parameters, defaults and return types match; no method missing on either side)
--FILE--
<?php
require __DIR__ . '/../include/signatures.inc';
foreach (['foundation', 'http', 'mvc', 'html', 'views', 'db'] as $part) {
    qon_check_signatures(require __DIR__ . "/signatures/$part.inc");
}
echo "done\n";
?>
--EXPECT--
done
