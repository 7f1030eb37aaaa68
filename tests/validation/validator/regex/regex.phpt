--TEST--
Qon\Validation\Validator\Regex: the first match must be the value's whole string form
--INI--
pcre.jit=0
--FILE--
<?php
require __DIR__ . '/../../../include/validation.inc';
set_error_handler(function ($no, $message) { echo "  warning: ", preg_replace('/ \(.*$/', '', $message), "\n"; return true; });
table('regex:/[a-z]+/', ['abc', 'abc1', '1abc', '', null, [], ['abc']]);
table('regex:/^[a-z]+$/', ['abc', "abc\n"]);
// Compared strictly: " 12" and "12.0" are not "12"; the integer 123 is "123".
table('regex:/\d+/', ['12', ' 12', '12.0', 123, 12.5, true, false]);
table(['regex' => ['pattern' => '/^\d{2}:\d{2}$/']], ['12:30', '1230']);
table('regex:/^[a-z]{2,4}$/', ['ab', 'abcde']);
table('regex:/^.{3}$/u', ['héé', "h\xff\xfe"]);
echo "-- broken patterns count as no match; PCRE or the check warns\n";
table('regex:/^\d{2}:\d{2}$/', ['12:30']);
table('regex', ['x', '']);
table(['regex' => ['pattern' => ['/x/']]], ['x']);
table(['regex' => ['pattern' => '/(a+)+$/']], [str_repeat('a', 10000) . 'b']);
?>
--EXPECT--
"abc"                  => pass
"abc1"                 => Field f does not match the required format
"1abc"                 => Field f does not match the required format
""                     => pass
null                   => pass
[]                     => Field f does not match the required format
["abc"]                => Field f does not match the required format
"abc"                  => pass
"abc\n"                => Field f does not match the required format
"12"                   => pass
" 12"                  => Field f does not match the required format
"12.0"                 => Field f does not match the required format
123                    => pass
12.5                   => Field f does not match the required format
true                   => pass
false                  => Field f does not match the required format
"12:30"                => pass
"1230"                 => Field f does not match the required format
"ab"                   => pass
"abcde"                => Field f does not match the required format
"h\u00e9\u00e9"        => pass
"h\ufffd\ufffd"        => Field f does not match the required format
-- broken patterns count as no match; PCRE or the check warns
"12:30"                =>   warning: Qon\Validation::validate(): No ending delimiter '/' found
Field f does not match the required format
"x"                    =>   warning: Invalid arguments supplied for the pattern match: the pattern must be a string, null given
Field f does not match the required format
""                     => pass
"x"                    =>   warning: Invalid arguments supplied for the pattern match: the pattern must be a string, array given
Field f does not match the required format
"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa... => Field f does not match the required format
