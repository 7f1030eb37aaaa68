--TEST--
Qon\Validation\Validator\Digit: decimal digits; integers pass as they are
--FILE--
<?php
require __DIR__ . '/../../../include/validation.inc';
table('digit', ['123', '0', '007', '12.5', '-1', ' 1', '1e3', '', null, 7, -5, 0, 5.0, false, [], ['1'], "1\n"]);
?>
--EXPECT--
"123"                  => pass
"0"                    => pass
"007"                  => pass
"12.5"                 => Field f must be numeric
"-1"                   => Field f must be numeric
" 1"                   => Field f must be numeric
"1e3"                  => Field f must be numeric
""                     => pass
null                   => pass
7                      => pass
-5                     => pass
0                      => pass
5.0                    => Field f must be numeric
false                  => Field f must be numeric
[]                     => Field f must be numeric
["1"]                  => Field f must be numeric
"1\n"                  => Field f must be numeric
