--TEST--
Qon\Validation\Validator\Length: characters with mbstring, bytes without; each side its own message
--SKIPIF--
<?php if (!extension_loaded('mbstring')) die('skip mbstring not loaded'); ?>
--FILE--
<?php
require __DIR__ . '/../../../include/validation.inc';
require __DIR__ . '/../../../include/servers.inc';
table('length:3,5', ['abc', 'abcde', 'ab', 'abcdef', '', null, '0', 12345, 123456, 'héllo', 'héllo!', "\xff\xfe\xfd", [], ['abc']]);
echo "-- sides switched off by falsy bounds\n";
table('length:0,5', ['a', 'abcdef']);
table('length:3', ['ab', str_repeat('x', 100)]);
table('length:0,0', ['anything at all']);
table(['length' => ['max' => 2]], ['abc']);
table(['length' => []], [['list']]);
echo "-- messages: messageMin and messageMax, never message\n";
$named = ['min' => 2, 'max' => 3, 'messageMin' => ':field short (:min)', 'messageMax' => ':field long (:max)', 'message' => 'unused', 'label' => 'Code'];
table(['length' => $named], ['a', 'abcd']);
echo "-- characters as mbstring's internal encoding counts them\n";
mb_internal_encoding('UCS-2');
table('length:3,3', ['abcdef']);
mb_internal_encoding('UTF-8');
table('length:3,3', ['abcdef']);
echo "-- without mbstring, bytes\n";
echo qon_php('<?php require "' . __DIR__ . '/../../../include/validation.inc";
    echo extension_loaded("mbstring") ? "mbstring loaded" : "no mbstring", "\n";
    table("length:5,5", ["héllo", "hello"]);', ['PHP_INI_SCAN_DIR' => '']);
?>
--EXPECT--
"abc"                  => pass
"abcde"                => pass
"ab"                   => Field f must be at least 3 characters long
"abcdef"               => Field f must not exceed 5 characters long
""                     => pass
null                   => pass
"0"                    => Field f must be at least 3 characters long
12345                  => pass
123456                 => Field f must not exceed 5 characters long
"h\u00e9llo"           => pass
"h\u00e9llo!"          => Field f must not exceed 5 characters long
"\ufffd\ufffd\ufffd"   => pass
[]                     => Field f must be at least 3 characters long
["abc"]                => Field f must be at least 3 characters long
-- sides switched off by falsy bounds
"a"                    => pass
"abcdef"               => Field f must not exceed 5 characters long
"ab"                   => Field f must be at least 3 characters long
"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx... => pass
"anything at all"      => pass
"abc"                  => Field f must not exceed 2 characters long
["list"]               => pass
-- messages: messageMin and messageMax, never message
"a"                    => Code short (2)
"abcd"                 => Code long (3)
-- characters as mbstring's internal encoding counts them
"abcdef"               => pass
"abcdef"               => Field f must not exceed 3 characters long
-- without mbstring, bytes
no mbstring
"h\u00e9llo"           => Field f must not exceed 5 characters long
"hello"                => pass
