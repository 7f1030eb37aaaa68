--TEST--
Qon\Http\Response::toJson: body and content type, encoding options, data that cannot be encoded never leaves half a document
--FILE--
<?php
$j = new Qon\Http\Response();
var_dump($j->toJson(["a" => 1, "p" => "x/y", "u" => "é"]) === $j, $j->getBody(), $j->getHeader("Content-Type"));
var_dump($j->toJson(["x/y", "é"], "320")->getBody(), $j->toJson([1], null)->getBody());

// Data the encoder refuses, each with the flags json_encode takes: the
// body is json_encode's text, or empty where json_encode gives false; with
// JSON_THROW_ON_ERROR the same JsonException, and the response unchanged.
$self = []; $self[] = &$self;
$deep = []; for ($i = 0; $i < 600; $i++) $deep = [$deep];
$cases = [
    "bad UTF-8" => ["a" => "ok", "b" => "\xff"],
    "bad UTF-8 alone" => "\xff",
    "NAN" => [1, NAN],
    "INF" => ["x" => INF],
    "resource" => STDIN,
    "recursion" => $self,
    "depth" => $deep,
];
$flag_sets = ["none" => 0, "partial" => JSON_PARTIAL_OUTPUT_ON_ERROR, "throw" => JSON_THROW_ON_ERROR,
              "throw+partial" => JSON_THROW_ON_ERROR | JSON_PARTIAL_OUTPUT_ON_ERROR];
foreach ($cases as $label => $data) {
    echo "== $label\n";
    foreach ($flag_sets as $flags_label => $flags) {
        $r = new Qon\Http\Response("old body");
        try {
            $expected = json_encode($data, $flags);
            $expected = $expected === false ? "" : $expected;
        } catch (JsonException $e) {
            $expected = $e;
        }
        try {
            $r->toJson($data, $flags);
            $got = $r->getBody();
        } catch (Throwable $e) {
            $got = $e;
        }
        if ($got instanceof Throwable || $expected instanceof Throwable) {
            $same = $got instanceof Throwable && $expected instanceof Throwable && get_class($got) === get_class($expected)
                && $got->getMessage() === $expected->getMessage() && $got->getCode() === $expected->getCode();
            echo "  $flags_label: ", get_class($got), " ", $got->getMessage(), " (", $got->getCode(), ")",
                 $same ? "" : " DIFFERS FROM json_encode", "; body ", var_export($r->getBody(), true),
                 ", type ", $r->getHeader("Content-Type"), "\n";
        } else {
            echo "  $flags_label: ", strlen($got) > 40 ? strlen($got) . " bytes" : var_export($got, true),
                 $got === $expected ? "" : " DIFFERS FROM json_encode", "\n";
        }
    }
}
// An exception from jsonSerialize passes out as it is.
class Fails implements JsonSerializable { function jsonSerialize(): mixed { throw new LogicException("no"); } }
try { $j->toJson([new Fails], JSON_PARTIAL_OUTPUT_ON_ERROR); } catch (LogicException $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
?>
--EXPECT--
bool(true)
string(31) "{"a":1,"p":"x\/y","u":"\u00e9"}"
string(30) "application/json;charset=utf-8"
string(12) "["x/y","é"]"
string(3) "[1]"
== bad UTF-8
  none: ''
  partial: '{"a":"ok","b":null}'
  throw: JsonException Malformed UTF-8 characters, possibly incorrectly encoded (5); body 'old body', type text/html
  throw+partial: '{"a":"ok","b":null}'
== bad UTF-8 alone
  none: ''
  partial: 'null'
  throw: JsonException Malformed UTF-8 characters, possibly incorrectly encoded (5); body 'old body', type text/html
  throw+partial: 'null'
== NAN
  none: ''
  partial: '[1,0]'
  throw: JsonException Inf and NaN cannot be JSON encoded (7); body 'old body', type text/html
  throw+partial: '[1,0]'
== INF
  none: ''
  partial: '{"x":0}'
  throw: JsonException Inf and NaN cannot be JSON encoded (7); body 'old body', type text/html
  throw+partial: '{"x":0}'
== resource
  none: ''
  partial: 'null'
  throw: JsonException Type is not supported (8); body 'old body', type text/html
  throw+partial: 'null'
== recursion
  none: ''
  partial: '[null]'
  throw: JsonException Recursion detected (6); body 'old body', type text/html
  throw+partial: '[null]'
== depth
  none: ''
  partial: 1202 bytes
  throw: JsonException Maximum stack depth exceeded (1); body 'old body', type text/html
  throw+partial: 1202 bytes
LogicException: no
