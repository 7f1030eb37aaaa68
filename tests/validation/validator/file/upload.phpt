--TEST--
Qon\Validation\Validator\File: real uploads to the built-in web server: sizes, types, resolutions, PHP's limits
--SKIPIF--
<?php
if (!extension_loaded('gd')) die('skip gd not loaded');
if (!extension_loaded('fileinfo')) die('skip fileinfo not loaded');
if (!trim((string)shell_exec('command -v curl'))) die('skip curl not installed');
?>
--FILE--
<?php
require __DIR__ . '/../../../include/upload.inc';
function text(int $n): string { return substr(str_repeat("Some plain text.\n", 100), 0, $n); }
function png(int $w, int $h): string { ob_start(); imagepng(imagecreatetruecolor($w, $h)); return ob_get_clean(); }
$dir = upload_dir([
    'form.php' => '<?php require ' . var_export(__DIR__ . '/form.inc', true) . ';',
    'square.png' => png(100, 100), 'text1024.txt' => text(1024), 'text1025.txt' => text(1025),
    'big.txt' => str_repeat('b', 5000), 'huge.txt' => str_repeat('h', 20000),
]);
$server = upload_server($dir, ['upload_max_filesize' => '4K', 'post_max_size' => '16K']);
[, $url, $port] = $server;
function post(string $file, array $cases, array $extra = []): void
{
    global $url, $dir;
    echo "== $file\n";
    $q = base64_encode(json_encode($cases));
    echo upload_curl(array_merge(['-F', "file=@$dir/$file"], $extra, ["$url/form.php?show=1&c=" . urlencode($q)]));
}

post('square.png', [
    [], ['allowedTypes' => ['image/png', 'image/jpeg']], ['allowedTypes' => ['text/plain']], ['allowedTypes' => 'image/png'],
    ['minResolution' => '100x100'], ['minResolution' => '101x100'], ['minResolution' => '100x101'],
    ['maxResolution' => '100x100'], ['maxResolution' => '99x200'], ['minResolution' => '50x50', 'maxResolution' => '200x99'],
    ['maxSize' => 'abc'], ['maxSize' => '1K', 'allowedTypes' => ['text/plain'], 'minResolution' => '900x900'],
    ['allowedTypes' => ['x/y', 'z/w'], 'messageType' => ':field is not :types', 'label' => 'Picture'],
    ['minResolution' => '100'], ['minResolution' => 100],
], ['-F', 'note=hello']);
post('text1024.txt', [
    ['maxSize' => '1K'], ['maxSize' => '1k'], ['maxSize' => '1KB'], ['maxSize' => '1kb'], ['maxSize' => 1024],
    ['maxSize' => '1023'], ['maxSize' => '0.5K'], ['maxSize' => '1 K'], ['maxSize' => "1K\n"],
    ['minResolution' => '1x1'], ['maxResolution' => '10x10'], ['allowedTypes' => ['text/plain']],
]);
post('text1025.txt', [['maxSize' => '1K'], ['maxSize' => '1.5K', 'messageSize' => ':field: :max at most']]);
echo "== over upload_max_filesize\n";
post('big.txt', [[], ['allowEmpty' => true]]);
echo "== over post_max_size: PHP discards the whole body\n";
post('huge.txt', [['allowEmpty' => true], ['messageIniSize' => 'Too big: :field']]);

echo "== no file field, and a file field left empty\n";
$cases = urlencode(base64_encode(json_encode([[], ['allowEmpty' => false]])));
echo upload_curl(['-F', 'note=only text', "$url/form.php?show=1&c=$cases"]);
[$type, $body] = multipart(['file' => ['', '', 'application/octet-stream']]);
echo upload_raw($port, "POST /form.php?show=1&c=$cases HTTP/1.0\r\nHost: x\r\nContent-Type: $type\r\nContent-Length: " . strlen($body) . "\r\n\r\n$body");

echo "== a body-only POST is no discarded upload\n";
echo upload_curl(['-H', 'Content-Type: application/json', '--data', '{"a":1}', "$url/form.php?c=$cases"]);

echo "== a partial upload\n";
[$type, $body] = multipart(['file' => ['part.txt', str_repeat('p', 100), 'text/plain']]);
$body = substr($body, 0, -30);
echo upload_raw($port, "POST /form.php?show=1&c=$cases HTTP/1.0\r\nHost: x\r\nContent-Type: $type\r\nContent-Length: " . strlen($body) . "\r\n\r\n$body");

echo "== forged entries: posted fields are no upload\n";
$forged = ['name' => 'x.txt', 'type' => 'text/plain', 'tmp_name' => "$dir/text1024.txt", 'error' => 0, 'size' => 1];
echo upload_curl(['--data', http_build_query(['file' => $forged]), "$url/form.php?src=post&c=$cases"]);
echo upload_curl(['--data', http_build_query(['file' => ['tmp_name' => ['a' => 'b'], 'error' => ['0']]]), "$url/form.php?src=post&c=$cases"]);
echo upload_curl(['--data', 'file=plain', "$url/form.php?src=post&c=$cases"]);
qon_server_stop($server);
?>
--EXPECTF--
== square.png
entry: {"name":"square.png","type":"image/png","error":0,"size":%d}
[] => pass
{"allowedTypes":["image/png","image/jpeg"]} => pass
{"allowedTypes":["text/plain"]} => File f must be of type: text/plain
{"allowedTypes":"image/png"} => Qon\Exception: Option 'allowedTypes' must be an array
{"minResolution":"100x100"} => pass
{"minResolution":"101x100"} => File f must be at least 101x100 resolution
{"minResolution":"100x101"} => File f must be at least 100x101 resolution
{"maxResolution":"100x100"} => pass
{"maxResolution":"99x200"} => File f must not exceed 99x200 resolution
{"minResolution":"50x50","maxResolution":"200x99"} => File f must not exceed 200x99 resolution
{"maxSize":"abc"} =>   [notice: Undefined index: 1]
File f exceeds the size of abc
{"maxSize":"1K","allowedTypes":["text/plain"],"minResolution":"900x900"} => File f must be of type: text/plain
{"allowedTypes":["x/y","z/w"],"messageType":":field is not :types","label":"Picture"} => Picture is not x/y, z/w
{"minResolution":"100"} =>   [notice: Undefined index: 1]
pass
{"minResolution":100} =>   [warning: Invalid arguments supplied for explode()]
pass
== text1024.txt
entry: {"name":"text1024.txt","type":"text/plain","error":0,"size":1024}
{"maxSize":"1K"} => pass
{"maxSize":"1k"} => pass
{"maxSize":"1KB"} => pass
{"maxSize":"1kb"} => pass
{"maxSize":1024} => pass
{"maxSize":"1023"} => File f exceeds the size of 1023
{"maxSize":"0.5K"} => File f exceeds the size of 0.5K
{"maxSize":"1 K"} =>   [notice: Undefined index: 1]
File f exceeds the size of 1 K
{"maxSize":"1K\n"} =>   [notice: Undefined index: 1]
File f exceeds the size of 1K

{"minResolution":"1x1"} => File f must be at least 1x1 resolution
{"maxResolution":"10x10"} => File f must be at least  resolution
{"allowedTypes":["text/plain"]} => pass
== text1025.txt
entry: {"name":"text1025.txt","type":"text/plain","error":0,"size":1025}
{"maxSize":"1K"} => File f exceeds the size of 1K
{"maxSize":"1.5K","messageSize":":field: :max at most"} => pass
== over upload_max_filesize
== big.txt
entry: {"name":"big.txt","type":"","error":1,"size":0}
[] => File f exceeds the maximum file size
{"allowEmpty":true} => File f exceeds the maximum file size
== over post_max_size: PHP discards the whole body
== huge.txt
entry: null
{"allowEmpty":true} => File f exceeds the maximum file size
{"messageIniSize":"Too big: :field"} => Too big: f
== no file field, and a file field left empty
entry: null
[] => Field f must not be empty
{"allowEmpty":false} => pass
entry: {"name":"","type":"","error":4,"size":0}
[] => Field f must not be empty
{"allowEmpty":false} => pass
== a body-only POST is no discarded upload
[] => Field f must not be empty
{"allowEmpty":false} => pass
== a partial upload
entry: {"name":"part.txt","type":"","error":3,"size":0}
[] => Field f must not be empty
{"allowEmpty":false} => Field f must not be empty
== forged entries: posted fields are no upload
[] => Field f must not be empty
{"allowEmpty":false} => Field f must not be empty
[] => Field f must not be empty
{"allowEmpty":false} => Field f must not be empty
[] => Field f must not be empty
{"allowEmpty":false} => Field f must not be empty
