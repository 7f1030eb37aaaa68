--TEST--
Qon\Arr::getValue: a value the built-in sanitisers cannot take as text gives the default instead of a TypeError; sanitize itself keeps it
--FILE--
<?php
class Text { function __toString(): string { return "as text"; } }
$data = new Qon\Arr(["page" => ["x"], "obj" => new stdClass, "text" => new Text, "res" => STDIN, "n" => "12abc"]);
$di = new Qon\Di;
$reads = [
    ["page", "int", 1], ["page", ["int", "upper"], 1], ["page", "nosuchfilter", 1], ["obj", "string", "d"],
    ["res", "int", 0], ["text", "upper", "d"], ["n", "int", 0],
    // No chain to run: the value comes back as it is.
    ["page", null, "d"], ["page", 5, "d"], ["page", [], "d"],
];
foreach ($reads as [$key, $filters, $default]) {
    echo $key, " ", json_encode($filters), ": ", json_encode($data->getValue($key, $filters, $default)), "\n";
}
try { $di->get("filter")->sanitize(["x"], "int"); } catch (TypeError $e) { echo "sanitize: ", $e->getMessage(), "\n"; }

// A filter service that can take arrays gets them.
class EachFilter extends Qon\Filter {
    protected function doSanitize($value, $filter) { return is_array($value) ? array_map("intval", $value) : parent::doSanitize($value, $filter); }
}
$di->set("filter", new EachFilter);
echo json_encode((new Qon\Arr(["ids" => ["1", "2x"]]))->getValue("ids", "int")), "\n";
$di->set("filter", new class { function sanitize($v, $f) { return "custom " . gettype($v); } });
echo $data->getValue("page", "int"), "\n";
?>
--EXPECT--
page "int": 1
page ["int","upper"]: 1
page "nosuchfilter": 1
obj "string": "d"
res "int": 0
text "upper": "AS TEXT"
n "int": 12
page null: ["x"]
page 5: ["x"]
page []: ["x"]
sanitize: Qon\Filter::doSanitize(): Argument #1 ($value) must be of type ?string, array given
[1,2]
custom array
