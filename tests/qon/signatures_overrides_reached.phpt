--TEST--
Signatures: every public method of the classes from the container to the models, called on a subclass that overrides every method as an application declares it, hands those overrides only values their declared types take
--FILE--
<?php
require __DIR__ . '/../include/signatures_drive.inc';
foreach (['foundation', 'http', 'mvc', 'html', 'views', 'db'] as $part) {
    foreach (qon_drive_signatures(require __DIR__ . "/signatures/$part.inc") as $line) echo $line, "\n";
}
echo "done\n";
?>
--EXPECT--
done
