--TEST--
Qon\Validation\Validator\NotIn: the value equals no element of the list; lists sent for the field fail
--FILE--
<?php
require __DIR__ . '/../../../include/validation.inc';
table('not_in:a,b,c', ['b', 'd', '', null, [], ['d'], ['a' => ['nested']]]);
table('notIn:1,2', ['01', '3']);
table(['not-in' => ['values' => []]], ['x']);
table(['not_in' => ['values' => null]], ['x']);
table(['not_in' => ['values' => ['x'], 'label' => 'Colour', 'message' => ':field is taken: :values']], ['x']);
?>
--EXPECT--
"b"                    => Field f must not be a part of list: a, b, c
"d"                    => pass
""                     => pass
null                   => pass
[]                     => Field f must not be a part of list: a, b, c
["d"]                  => Field f must not be a part of list: a, b, c
{"a":["nested"]}       => Field f must not be a part of list: a, b, c
"01"                   => Field f must not be a part of list: 1, 2
"3"                    => pass
"x"                    => pass
"x"                    => Qon\Exception: Values must be an array
"x"                    => Colour is taken: x
