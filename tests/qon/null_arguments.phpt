--TEST--
Null for a parameter declared string or int is taken as "" or 0 without a deprecation, in every public method of every class
--FILE--
<?php
require __DIR__ . '/../include/null_arguments.inc';
foreach (qon_null_arguments() as $line) echo $line, "\n";
echo "done\n";
?>
--EXPECT--
done
