--TEST--
Qon\Validation\Validator\In and NotIn: the value is in the list as PHP's == finds it (numeric strings compare as numbers, other strings byte for byte)
--FILE--
<?php
new Qon\Di();
$cases = [
    ["pl", ["de", "pl"]], ["PL", ["pl"]], ["1", ["01"]], ["1e1", ["10"]], [" 1", ["1"]], ["1 ", ["1"]],
    ["abc", ["abc "]], ["0x1", ["1"]], ["é", ["é"]], ["é", ["e"]], [".5", ["0.5"]], ["-0", ["0"]],
    ["9a", ["9a"]], ["9a", ["9"]], ["a", ["0"]], ["1", [1]], ["abc", [0]], ["1.0", [true]],
];
$wrong = [];
foreach ($cases as [$value, $list]) {
    foreach ([["in", true], ["not_in", false]] as [$class, $wants]) {
        $run = new Qon\Validation(["f" => $value]);
        $run->rule("f", [$class => ["values" => $list]])->validate();
        $passed = count($run->getMessages()) === 0;
        if ($passed !== (in_array($value, $list) === $wants)) $wrong[] = "$class " . json_encode([$value, $list]);
    }
}
echo $wrong ? implode("\n", $wrong) : "as ==", "\n";
?>
--EXPECT--
as ==
