--TEST--
Qon\Validation\Validator\In: loose membership in the positional list or "values"
--FILE--
<?php
require __DIR__ . '/../../../include/validation.inc';
table('in:a,b,c', ['b', 'd', 'B', '', null, 0, [], ['a'], "a\0"]);
table('in:1,2', ['01', '1.0', 1, ' 1', '1e0', 'x']);
echo "-- the list from \"values\", keys ignored; positional entries win\n";
table(['in' => ['values' => ['a' => 'Apple', 'b' => 'Banana']]], ['Apple', 'a']);
table(['in' => ['values' => [1, 2, 3]]], ['4']);
table(['in' => ['values' => []]], ['x']);
table(['in' => [0 => 'p', 'values' => ['x']]], ['x']);
echo "-- a list that is not an array, only for non-empty values\n";
table(['in' => []], ['', 'x']);
table(['in' => ['values' => 'a,b']], ['a']);
?>
--EXPECT--
"b"                    => pass
"d"                    => Field f must be a part of list: a, b, c
"B"                    => Field f must be a part of list: a, b, c
""                     => pass
null                   => pass
0                      => Field f must be a part of list: a, b, c
[]                     => Field f must be a part of list: a, b, c
["a"]                  => Field f must be a part of list: a, b, c
"a\u0000"              => Field f must be a part of list: a, b, c
"01"                   => pass
"1.0"                  => pass
1                      => pass
" 1"                   => pass
"1e0"                  => pass
"x"                    => Field f must be a part of list: 1, 2
-- the list from "values", keys ignored; positional entries win
"Apple"                => pass
"a"                    => Field f must be a part of list: Apple, Banana
"4"                    => Field f must be a part of list: 1, 2, 3
"x"                    => Field f must be a part of list: 
"x"                    => Field f must be a part of list: p
-- a list that is not an array, only for non-empty values
""                     => pass
"x"                    => Qon\Exception: Values must be an array
"a"                    => Qon\Exception: Values must be an array
