--TEST--
Qon\Validation\Validator\Same: equal to another field (or the option itself), compared as strings
--FILE--
<?php
require __DIR__ . '/../../../include/validation.inc';
// Byte for byte: "1" is not "01", "1e3" is not "1000".
foreach ([['secret', 'secret'], ['1', '01'], ['1e3', '1000'], ['abc', 'ABC'], [1, '1'], ['', ''], [null, ''],
          ['', 'x'], [['a'], ['a']], ['a', ['a']]] as [$value, $other]) {
    echo show($value), ' vs ', show($other), ' => ', outcome('same:pw', $value, ['pw' => $other]), "\n";
}
echo "-- no field of that name: the option is the literal\n";
table('same:password', ['password', 'other', '']);
table(['same' => []], ['x', '', 0]);
echo "-- allowEmpty by position or name; labels\n";
table('same:pw,1', ['', 'x'], ['pw' => 'y']);
table(['same' => ['other' => 'pw', 'allowEmpty' => true]], [null], ['pw' => 'y']);
table('same:pw,0', [''], ['pw' => 'y']);
$labels = fn($run) => $run->setLabels(['f' => 'Confirmation', 'pw' => 'Password']);
table('same:pw', ['x'], ['pw' => 'y'], $labels);
table(['same' => ['other' => 'pw', 'labelOther' => 'the password', 'label' => 'This']], ['x'], ['pw' => 'y'], $labels);
echo "-- the other field is read through its filters\n";
table('same:pw', ['ABC'], ['pw' => ' abc '], fn($run) => $run->setFilters(['pw' => 'alpha|upper']));
?>
--EXPECT--
"secret" vs "secret" => pass
"1" vs "01" => Field f and pw must match
"1e3" vs "1000" => Field f and pw must match
"abc" vs "ABC" => Field f and pw must match
1 vs "1" => pass
"" vs "" => pass
null vs "" => pass
"" vs "x" => Field f and pw must match
["a"] vs ["a"] => Field f and pw must match
"a" vs ["a"] => Field f and pw must match
-- no field of that name: the option is the literal
"password"             => pass
"other"                => Field f and password must match
""                     => Field f and password must match
"x"                    => Field f and  must match
""                     => pass
0                      => Field f and  must match
-- allowEmpty by position or name; labels
""                     => pass
"x"                    => Field f and pw must match
null                   => pass
""                     => Field f and pw must match
"x"                    => Field Confirmation and Password must match
"x"                    => Field This and the password must match
-- the other field is read through its filters
"ABC"                  => pass
