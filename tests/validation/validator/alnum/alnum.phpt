--TEST--
Qon\Validation\Validator\Alnum: letters and digits, as ctype_alnum answers, without its deprecations
--FILE--
<?php
require __DIR__ . '/../../../include/validation.inc';
// 48 and 300 read as the character "0" and the digits "300"; -5 is byte 251.
table('alnum', ['abc123', 'ABC', 'abc 1', 'a-b', '', null, '0', 0, 48, 300, -5, 1.5, false, true, [], ['a'], "a\0b", 'é']);
table('alnum:ignored,args', ['ok1', 'no!']);
table(['alnum' => ['label' => 'Code', 'message' => ':field: letters and digits only']], ['no!']);
?>
--EXPECT--
"abc123"               => pass
"ABC"                  => pass
"abc 1"                => Field f must contain only letters and numbers
"a-b"                  => Field f must contain only letters and numbers
""                     => pass
null                   => pass
"0"                    => pass
0                      => Field f must contain only letters and numbers
48                     => pass
300                    => pass
-5                     => Field f must contain only letters and numbers
1.5                    => Field f must contain only letters and numbers
false                  => Field f must contain only letters and numbers
true                   => Field f must contain only letters and numbers
[]                     => Field f must contain only letters and numbers
["a"]                  => Field f must contain only letters and numbers
"a\u0000b"             => Field f must contain only letters and numbers
"\u00e9"               => Field f must contain only letters and numbers
"ok1"                  => pass
"no!"                  => Field f must contain only letters and numbers
"no!"                  => Code: letters and digits only
