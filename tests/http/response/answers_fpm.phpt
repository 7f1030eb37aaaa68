--TEST--
Qon\Http\Response under nginx with php-fpm and curl: If-Range on resumable downloads, download names as quoted strings, JSON and XML bodies of data they cannot hold
--EXTENSIONS--
dom
--SKIPIF--
<?php
require __DIR__ . "/../../include/webroad.inc";
if ($why = webroad_missing(['curl', 'nginx', 'php-fpm']) ?? (trim((string)shell_exec("command -v python3")) ? null : "python3 is not installed")) die("skip $why");
?>
--FILE--
<?php
require __DIR__ . "/answers.inc";
$server = webroad_fpm(__DIR__ . "/fixtures/answers.php");
response_answers($server);
webroad_stop($server);
?>
--EXPECT--
== a range (bytes=0-9)
206 Partial Content
content-range: bytes 0-9/1044
content-length: 10
content-disposition: attachment; filename="file.txt"
content-type: text/plain;charset=UTF-8
(bytes 0 to 9)
== If-Range: an entity tag "nope" (none is sent)
200 OK
content-range: bytes 0-1043/1044
content-length: 1044
content-disposition: attachment; filename="file.txt"
content-type: text/plain;charset=UTF-8
(the whole file)
== If-Range: a weak entity tag W/"x"
200 OK
content-range: bytes 0-1043/1044
content-length: 1044
content-disposition: attachment; filename="file.txt"
content-type: text/plain;charset=UTF-8
(the whole file)
== If-Range: the modification time
206 Partial Content
content-range: bytes 0-9/1044
content-length: 10
content-disposition: attachment; filename="file.txt"
content-type: text/plain;charset=UTF-8
(bytes 0 to 9)
== If-Range: the modification time, RFC 850 form
206 Partial Content
content-range: bytes 0-9/1044
content-length: 10
content-disposition: attachment; filename="file.txt"
content-type: text/plain;charset=UTF-8
(bytes 0 to 9)
== If-Range: the modification time, asctime form
206 Partial Content
content-range: bytes 0-9/1044
content-length: 10
content-disposition: attachment; filename="file.txt"
content-type: text/plain;charset=UTF-8
(bytes 0 to 9)
== If-Range: a second later
200 OK
content-range: bytes 0-1043/1044
content-length: 1044
content-disposition: attachment; filename="file.txt"
content-type: text/plain;charset=UTF-8
(the whole file)
== If-Range: a second earlier
200 OK
content-range: bytes 0-1043/1044
content-length: 1044
content-disposition: attachment; filename="file.txt"
content-type: text/plain;charset=UTF-8
(the whole file)
== If-Range: the date in lower case
200 OK
content-range: bytes 0-1043/1044
content-length: 1044
content-disposition: attachment; filename="file.txt"
content-type: text/plain;charset=UTF-8
(the whole file)
== If-Range: not a date (tomorrow)
200 OK
content-range: bytes 0-1043/1044
content-length: 1044
content-disposition: attachment; filename="file.txt"
content-type: text/plain;charset=UTF-8
(the whole file)
== unsatisfiable range (bytes=5000-), If-Range does not match
200 OK
content-range: bytes 0-1043/1044
content-length: 1044
content-disposition: attachment; filename="file.txt"
content-type: text/plain;charset=UTF-8
(the whole file)
== unsatisfiable range (bytes=5000-), If-Range matches
416 Requested Range Not Satisfiable
content-range: bytes */1044
content-type: text/html; charset=UTF-8
""
== If-Range "nope" without a range
200 OK
content-range: bytes 0-1043/1044
content-length: 1044
content-disposition: attachment; filename="file.txt"
content-type: text/plain;charset=UTF-8
(the whole file)
== body mode (a range)
206 Partial Content
content-range: bytes 0-4/20
"01234"
== body mode (with If-Range)
200 OK
content-range: bytes 0-19/20
"0123456789abcdefghij"
== download names
"plain.txt" -> attachment; filename="plain.txt" -> read back as the name
"a\"b.txt" -> attachment; filename="a\"b.txt" -> read back as the name
"back\\slash.txt" -> attachment; filename="back\\slash.txt" -> read back as the name
"\\\"both\"\\.txt" -> attachment; filename="\\\"both\"\\.txt" -> read back as the name
"sp ace;x=y.txt" -> attachment; filename="sp ace;x=y.txt" -> read back as the name
"new\nline\r.txt" -> attachment; filename="new_line_.txt" -> read as "new_line_.txt"
"ünï.txt" -> attachment; filename="ünï.txt" -> read back as the name
== /json?b=%ff
200 OK
content-type: application/json;charset=utf-8
|
== /json?b=%ff&flags=512
200 OK
content-type: application/json;charset=utf-8
{"a":"ok","b":null}|
== /json?b=%ff&flags=4194304
500 Internal Server Error
content-type: text/html;charset=UTF-8
JsonException: Malformed UTF-8 characters, possibly incorrectly encoded|
== /json?b=fine
200 OK
content-type: application/json;charset=utf-8
{"a":"ok","b":"fine"}|
== /xml?text=%ff
500 Internal Server Error
content-type: text/html;charset=UTF-8
Qon\Exception: The text of the XML element 'text' is not valid UTF-8 or holds a character XML does not allow
== /xml?text=a%01b
500 Internal Server Error
content-type: text/html;charset=UTF-8
Qon\Exception: The text of the XML element 'text' is not valid UTF-8 or holds a character XML does not allow
== /xml?text=tab%09%C3%BC
200 OK
content-type: application/xml;charset=utf-8
<?xml version="1.0" encoding="utf-8"?>
<result>
  <ok>fine</ok>
  <text>tab	ü</text>
</result>

well-formed, text "tab\t\u00fc"
== /xml?text=%3Ca%26b%3E
200 OK
content-type: application/xml;charset=utf-8
<?xml version="1.0" encoding="utf-8"?>
<result>
  <ok>fine</ok>
  <text>&lt;a&amp;b&gt;</text>
</result>

well-formed, text "<a&b>"