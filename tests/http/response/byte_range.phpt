--TEST--
Qon\Http\Response::getByteRange: a table of Range headers, malformed ones ignored without notices, extreme ones included
--FILE--
<?php
class R extends Qon\Http\Response {
    public function range(int $size) { return $this->getByteRange($size); }
}
set_error_handler(function ($no, $msg) { echo "  [$msg]\n"; return true; });
$cases = [
    [null, 1000], ["bytes=0-499", 1000], ["bytes=-300", 1000], ["bytes=-1500", 1000], ["bytes=-0", 1000],
    ["bytes=-", 1000], ["bytes=0-", 0], [null, 0], ["BYTES=1-2", 1000], [" bytes=1-2", 1000], ["items=1-2", 1000],
    ["bytes", 1000], ["bytes=500", 1000], ["bytes=abc-def", 1000], ["bytes=12abc-20", 1000],
    ["bytes= 5-10 ", 1000], ["bytes=1.9-3.7", 1000], ["bytes=1e2-", 1000], ["bytes=5--3", 1000],
    ["bytes=-1-5", 1000], ["bytes=500-abc", 1000], ["bytes=", 1000], ["bytes=abc-def", 0], ["bytes=0-99999999999999999999", 1000], ["bytes=-9223372036854775808", 1000],
    ["bytes=9223372036854775807-", PHP_INT_MAX], [5, 1000],
];
foreach ($cases as [$header, $size]) {
    unset($_SERVER['HTTP_RANGE']);
    if ($header !== null) $_SERVER['HTTP_RANGE'] = $header;
    $r = new R();
    echo str_pad(var_export($header, true), 32), " size $size: ";
    $range = $r->range($size);
    echo json_encode($range), " status ", $r->getStatus(), "\n";
}
?>
--EXPECT--
NULL                             size 1000: [0,999] status 200
'bytes=0-499'                    size 1000: [0,499] status 200
'bytes=-300'                     size 1000: [700,999] status 200
'bytes=-1500'                    size 1000: [0,999] status 200
'bytes=-0'                       size 1000: [1000,999] status 416
'bytes=-'                        size 1000: [0,999] status 200
'bytes=0-'                       size 0: [0,-1] status 416
NULL                             size 0: [0,-1] status 200
'BYTES=1-2'                      size 1000: [1,2] status 200
' bytes=1-2'                     size 1000: [0,999] status 200
'items=1-2'                      size 1000: [0,999] status 200
'bytes'                          size 1000: [0,999] status 200
'bytes=500'                      size 1000: [0,999] status 200
'bytes=abc-def'                  size 1000: [0,999] status 200
'bytes=12abc-20'                 size 1000: [0,999] status 200
'bytes= 5-10 '                   size 1000: [5,10] status 200
'bytes=1.9-3.7'                  size 1000: [1,3] status 200
'bytes=1e2-'                     size 1000: [100,999] status 200
'bytes=5--3'                     size 1000: [5,999] status 200
'bytes=-1-5'                     size 1000: [0,999] status 200
'bytes=500-abc'                  size 1000: [0,999] status 200
'bytes='                         size 1000: [0,999] status 200
'bytes=abc-def'                  size 0: [0,-1] status 200
'bytes=0-99999999999999999999'   size 1000: [0,999] status 200
'bytes=-9223372036854775808'     size 1000: [0,999] status 200
'bytes=9223372036854775807-'     size 9223372036854775807: [9223372036854775807,9223372036854775806] status 416
5                                size 1000: [0,999] status 200
