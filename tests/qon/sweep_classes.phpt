--TEST--
Sweep of every class: recording subclasses overriding every method, driven through each public method; no call by name with the wrong scope, no wrong type handed to an override
--FILE--
<?php
require __DIR__ . '/../include/sweep.inc';
$jobs = [];
foreach (['all', 'protected'] as $kind) {
    foreach (sw_classes() as $class) {
        $jobs[] = ['label' => "$class ($kind)", 'code' => "\$GLOBALS['sw_kind'] = '$kind'; sw_drive_class(" . var_export($class, true) . ', $from);'];
    }
}
[$findings, $calls] = sw_run_all($jobs, realpath(__DIR__ . '/../include/sweep.inc'));
echo count($jobs) >= 200 ? "every class swept\n" : "only " . count($jobs) . " classes\n";
echo $calls > 1000 ? "overrides reached\n" : "only $calls overrides reached\n";
echo $findings ? implode("\n", $findings) . "\n" : "no findings\n";
?>
--EXPECT--
every class swept
overrides reached
no findings
