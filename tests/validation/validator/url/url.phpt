--TEST--
Qon\Validation\Validator\Url: URLs as PHP's URL filter accepts them
--FILE--
<?php
require __DIR__ . '/../../../include/validation.inc';
table('url', ['http://example.com', 'https://example.com/a?b=c#d', 'ftp://x.y', 'mailto:ann@example.com',
              'example.com', '//example.com', 'http://', 'http://exa mple.com', "http://example.com\0", '', null, 0, []]);
?>
--EXPECT--
"http://example.com"   => pass
"https://example.com/a?b=c#d" => pass
"ftp://x.y"            => pass
"mailto:ann@example.com" => pass
"example.com"          => Field f must be a url
"//example.com"        => Field f must be a url
"http://"              => Field f must be a url
"http://exa mple.com"  => Field f must be a url
"http://example.com\u0000" => Field f must be a url
""                     => pass
null                   => pass
0                      => Field f must be a url
[]                     => Field f must be a url
