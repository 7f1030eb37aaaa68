--TEST--
Qon\Validation\Validator\File: entries that did not come from an upload, and requests PHP did not discard
--INI--
post_max_size=1M
--FILE--
<?php
require __DIR__ . '/../../../include/validation.inc';
// Neither a request method nor a body here: nothing counts as discarded,
// and nothing warns about the missing request method.
unset($_SERVER['REQUEST_METHOD']);
$tmp = tempnam(sys_get_temp_dir(), 'qon');
$entry = ['name' => 'a.txt', 'type' => 'text/plain', 'tmp_name' => $tmp, 'error' => 0, 'size' => 3];
table('file', [
    null, '', [], 'a.txt', 5, ['error' => 4], ['error' => 1], ['error' => '1'], ['error' => 2], ['error' => 3],
    $entry, ['error' => 0, 'tmp_name' => ['x']], ['error' => '0'] + $entry, ['error' => 0], new ArrayObject(['error' => 1]),
    new ArrayObject($entry),
]);
echo "-- allowEmpty, whatever it holds\n";
table(['file' => ['allowEmpty' => null]], [null, '', [], '0', ['error' => 4], ['error' => 0], ['error' => 1], ['x']]);

echo "-- a POST PHP discarded: empty \$_POST and \$_FILES and a body over post_max_size\n";
$_SERVER['REQUEST_METHOD'] = 'POST';
foreach ([['CONTENT_LENGTH' => '5000000'], ['CONTENT_LENGTH' => 2000000], ['CONTENT_LENGTH' => '1048577'],
          ['CONTENT_LENGTH' => '1048576'], ['CONTENT_LENGTH' => '20'], ['CONTENT_LENGTH' => 'x'], [],
          ['CONTENT_LENGTH' => '5000000', 'REQUEST_METHOD' => 'GET']] as $server) {
    $saved = $_SERVER;
    $_SERVER = $server + $_SERVER;
    echo str_pad(json_encode($server), 50), ' => ', outcome(['file' => ['allowEmpty' => 1]], null), "\n";
    $_SERVER = $saved;
}
$_SERVER['CONTENT_LENGTH'] = '5000000';
$_POST = ['a' => 'b'];
echo 'with $_POST => ', outcome(['file' => ['allowEmpty' => 1]], null), "\n";
unlink($tmp);
?>
--EXPECT--
null                   => Field f must not be empty
""                     => Field f must not be empty
[]                     => Field f must not be empty
"a.txt"                => Field f must not be empty
5                      => Field f must not be empty
{"error":4}            => Field f must not be empty
{"error":1}            => File f exceeds the maximum file size
{"error":"1"}          => Field f must not be empty
{"error":2}            => Field f must not be empty
{"error":3}            => Field f must not be empty
{"name":"a.txt","type":"text/plain","... => Field f must not be empty
{"error":0,"tmp_name":["x"]} => Field f must not be empty
{"error":"0","name":"a.txt","type":"t... => Field f must not be empty
{"error":0}            => Field f must not be empty
ArrayObject            => File f exceeds the maximum file size
ArrayObject            => Field f must not be empty
-- allowEmpty, whatever it holds
null                   => pass
""                     => pass
[]                     => pass
"0"                    => pass
{"error":4}            => pass
{"error":0}            => Field f must not be empty
{"error":1}            => File f exceeds the maximum file size
["x"]                  => Field f must not be empty
-- a POST PHP discarded: empty $_POST and $_FILES and a body over post_max_size
{"CONTENT_LENGTH":"5000000"}                       => File f exceeds the maximum file size
{"CONTENT_LENGTH":2000000}                         => File f exceeds the maximum file size
{"CONTENT_LENGTH":"1048577"}                       => File f exceeds the maximum file size
{"CONTENT_LENGTH":"1048576"}                       => pass
{"CONTENT_LENGTH":"20"}                            => pass
{"CONTENT_LENGTH":"x"}                             => pass
[]                                                 => pass
{"CONTENT_LENGTH":"5000000","REQUEST_METHOD":"GET"} => pass
with $_POST => pass
