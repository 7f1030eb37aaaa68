--TEST--
Qon\Arr writes release the old value only after the new one is stored
--FILE--
<?php
// The destructor of the value being replaced or removed reads the container.
class Watcher {
    function __construct(public Qon\Arr $arr, public string $key) {}
    function __destruct() {
        echo "destructor sees ", json_encode($this->arr->get($this->key)), ", ",
            json_encode($this->arr->has($this->key)), "\n";
    }
}
$writes = [
    "set" => fn (Qon\Arr $a) => $a->set("k", "new"),
    "offsetSet" => function (Qon\Arr $a) { $a["k"] = "new"; },
    "property" => function (Qon\Arr $a) { $a->k = "new"; },
    "remove" => fn (Qon\Arr $a) => $a->remove("k"),
    "setData" => fn (Qon\Arr $a) => $a->setData(["k" => "new"]),
    "clear" => fn (Qon\Arr $a) => $a->clear(),
];
foreach ($writes as $label => $write) {
    echo "$label: ";
    $a = new Qon\Arr();
    $a->set("k", new Watcher($a, "k"));
    $write($a);
}
?>
--EXPECT--
set: destructor sees "new", true
offsetSet: destructor sees "new", true
property: destructor sees "new", true
remove: destructor sees null, false
setData: destructor sees "new", true
clear: destructor sees null, false
