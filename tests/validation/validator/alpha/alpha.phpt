--TEST--
Qon\Validation\Validator\Alpha: letters only, as ctype_alpha answers
--FILE--
<?php
require __DIR__ . '/../../../include/validation.inc';
// 65 is the character "A"; 1000 reads as its digits.
table('alpha', ['abc', 'XyZ', 'abc1', 'a b', '', null, '0', 65, 1000, 1.0, [], 'ü']);
table(['alpha' => ['message' => 'Only :field letters']], ['a1']);
?>
--EXPECT--
"abc"                  => pass
"XyZ"                  => pass
"abc1"                 => Field f must contain only letters
"a b"                  => Field f must contain only letters
""                     => pass
null                   => pass
"0"                    => Field f must contain only letters
65                     => pass
1000                   => Field f must contain only letters
1.0                    => Field f must contain only letters
[]                     => Field f must contain only letters
"\u00fc"               => Field f must contain only letters
"a1"                   => Only f letters
