--TEST--
Qon\Di: every row of the service table is found by its name, given as a literal or built at run time, and its class string builds that class
--FILE--
<?php
$table = (new Qon\Di())->getDefaults();
$wrong = [];
foreach ($table as $name => $class) {
    // (the session and flash services start a session when they are made)
    if ($name === "session" || $name === "flash") continue;
    // The literal key, a copy made at run time, and the table's class
    // string and a copy of it as definitions.
    $copy = implode("", str_split($name));
    foreach (["key" => $name, "copy" => $copy] as $how => $key) {
        $service = (new Qon\Di())->get($key);
        if (!is_object($service) || get_class($service) !== $class) $wrong[] = "$how $name";
    }
    $di = new Qon\Di();
    foreach (["class" => $class, "class copy" => implode("", str_split($class))] as $how => $definition) {
        if (get_class($di->set("s", $definition)) !== $class) $wrong[] = "$how $name";
    }
}
echo count($table), " rows, wrong: ", json_encode($wrong), "\n";
// Names near the table's are no rows.
$di = new Qon\Di();
var_dump($di->get("Request"), $di->get("request "), $di->get(""), $di->get("0"));
?>
--EXPECT--
17 rows, wrong: []
NULL
NULL
NULL
NULL
