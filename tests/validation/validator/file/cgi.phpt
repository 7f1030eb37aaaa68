--TEST--
Qon\Validation\Validator\File: uploads through php-cgi; without fileinfo a type check fails instead of trusting the client
--SKIPIF--
<?php
if (!getenv('TEST_PHP_CGI_EXECUTABLE')) die('skip php-cgi not installed');
if (!extension_loaded('gd')) die('skip gd not loaded');
?>
--FILE--
<?php
require __DIR__ . '/../../../include/upload.inc';
ob_start(); imagepng(imagecreatetruecolor(40, 30)); $png = ob_get_clean();
$cases = base64_encode(json_encode([
    ['allowedTypes' => ['image/png']], ['allowedTypes' => ['image/gif']], ['maxSize' => '1K', 'minResolution' => '40x30'],
]));
$script = __DIR__ . '/form.inc';
foreach ([['picture.png', $png, 'image/png'], ['fake.png', 'not a picture at all', 'image/png']] as [$name, $content, $type]) {
    [$ctype, $body] = multipart(['file' => [$name, $content, $type]]);
    foreach ([false, true] as $bare) {
        echo "== $name, ", $bare ? "no fileinfo" : "fileinfo", "\n";
        echo upload_cgi($script, $ctype, $body, [], $bare, "show=1&c=$cases");
    }
}
echo "== an entry without its size\n";
[$ctype, $body] = multipart(['file' => ['picture.png', $png, 'image/png']]);
echo upload_cgi($script, $ctype, $body, [], false, "drop=size&c=" . base64_encode('[[], {"messageValid": ":field is odd"}]'));
echo "== over post_max_size\n";
echo upload_cgi($script, $ctype, $body, ['post_max_size' => '100'], false, "c=$cases");
?>
--EXPECTF--
== picture.png, fileinfo
entry: {"name":"picture.png","type":"image/png","error":0,"size":%d}
{"allowedTypes":["image/png"]} => pass
{"allowedTypes":["image/gif"]} => File f must be of type: image/gif
{"maxSize":"1K","minResolution":"40x30"} => pass
== picture.png, no fileinfo
entry: {"name":"picture.png","type":"image/png","error":0,"size":%d}
{"allowedTypes":["image/png"]} => File f must be of type: image/png
{"allowedTypes":["image/gif"]} => File f must be of type: image/gif
{"maxSize":"1K","minResolution":"40x30"} => pass
== fake.png, fileinfo
entry: {"name":"fake.png","type":"image/png","error":0,"size":20}
{"allowedTypes":["image/png"]} => File f must be of type: image/png
{"allowedTypes":["image/gif"]} => File f must be of type: image/gif
{"maxSize":"1K","minResolution":"40x30"} => File f must be at least 40x30 resolution
== fake.png, no fileinfo
entry: {"name":"fake.png","type":"image/png","error":0,"size":20}
{"allowedTypes":["image/png"]} => File f must be of type: image/png
{"allowedTypes":["image/gif"]} => File f must be of type: image/gif
{"maxSize":"1K","minResolution":"40x30"} => File f must be at least 40x30 resolution
== an entry without its size
[] => Field f is not valid
{"messageValid":":field is odd"} => f is odd
== over post_max_size
{"allowedTypes":["image/png"]} => File f exceeds the maximum file size
{"allowedTypes":["image/gif"]} => File f exceeds the maximum file size
{"maxSize":"1K","minResolution":"40x30"} => File f exceeds the maximum file size
