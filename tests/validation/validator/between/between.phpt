--TEST--
Qon\Validation\Validator\Between: inclusive range by PHP's comparison; bounds by position or name
--FILE--
<?php
require __DIR__ . '/../../../include/validation.inc';
table('between:1,10', ['1', '10', '9', '05', 7, '0', '11', '10.5', 'abc', '', null, 0, false, [], ['5'], '1e1', ' 5']);
echo "-- named bounds, a position over a name, a missing upper bound, the label\n";
table(['between' => ['min' => 1, 'max' => 10]], ['9', '11']);
table(['between' => [0 => 5, 'min' => 1, 'max' => 10]], ['3']);
table('between:5', ['7', 'x', 0]);
table(['between' => ['min' => 1, 'max' => 10, 'label' => 'Age']], ['0']);
echo "-- digit strings compare as numbers, at any length\n";
table('between:0099,100', ['100', '0100', '99', '98', '101', 99, '000000000000000099', '00000000000000000099', '999999999999999999', '9999999999999999999', '99 ']);
?>
--EXPECT--
"1"                    => pass
"10"                   => pass
"9"                    => pass
"05"                   => pass
7                      => pass
"0"                    => Field f must be within the range of 1 to 10
"11"                   => Field f must be within the range of 1 to 10
"10.5"                 => Field f must be within the range of 1 to 10
"abc"                  => Field f must be within the range of 1 to 10
""                     => pass
null                   => pass
0                      => Field f must be within the range of 1 to 10
false                  => Field f must be within the range of 1 to 10
[]                     => Field f must be within the range of 1 to 10
["5"]                  => Field f must be within the range of 1 to 10
"1e1"                  => pass
" 5"                   => pass
-- named bounds, a position over a name, a missing upper bound, the label
"9"                    => pass
"11"                   => Field f must be within the range of 1 to 10
"3"                    => Field f must be within the range of 5 to 10
"7"                    => Field f must be within the range of 5 to 
"x"                    => Field f must be within the range of 5 to 
0                      => Field f must be within the range of 5 to 
"0"                    => Field Age must be within the range of 1 to 10
-- digit strings compare as numbers, at any length
"100"                  => pass
"0100"                 => pass
"99"                   => pass
"98"                   => Field f must be within the range of 0099 to 100
"101"                  => Field f must be within the range of 0099 to 100
99                     => pass
"000000000000000099"   => pass
"00000000000000000099" => pass
"999999999999999999"   => Field f must be within the range of 0099 to 100
"9999999999999999999"  => Field f must be within the range of 0099 to 100
"99 "                  => pass
