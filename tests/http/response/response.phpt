--TEST--
Qon\Http\Response: defaults, setters, status predicates, reason phrases, header methods, finalize, JSON and string form
--FILE--
<?php
$r = new Qon\Http\Response();
var_dump($r->getStatus(), $r->getBody(), (string)$r, $r->getHeaders(), $r->getProtocolVersion(), $r->getLoops(), $r->getRedirects());
var_dump($r->setBody([1])->getBody(), $r->setProtocolVersion(1.0)->getProtocolVersion(), $r->setLoops("3")->getLoops());

// Predicates over status values: identity for isOk/isForbidden/isNotFound,
// loose comparison for the lists and the ranges.
$names = ['isEmpty', 'isInformational', 'isOk', 'isSuccessful', 'isRedirect', 'isRedirection',
          'isForbidden', 'isNotFound', 'isClientError', 'isServerError'];
foreach ([100, 200, "200", 200.0, 201, "204", 299, 304, 307, 308, 403, "404", 404, 499, 500, 599, 600, "abc", null] as $s) {
    $r->setStatus($s);
    $true = array_filter($names, fn($m) => $r->$m());
    echo str_pad(var_export($s, true), 6), ': ', implode(' ', $true), "\n";
}

var_dump($r->getMessage(), $r->getMessage(306), $r->getMessage(103), $r->getMessage(509), $r->getMessage("416"));
$table = $r->getMessages();
var_dump(count($table), array_key_first($table), array_key_last($table), $table[418]);
try { $r->getMessage("x"); } catch (TypeError $e) { echo get_class($e), "\n"; }

$c = new Qon\Http\Response(null, "404");
var_dump($c->getStatus());
try { new Qon\Http\Response(null, "abc"); } catch (TypeError $e) { echo get_class($e), "\n"; }

// Header methods go to the bag: exact names, in-place replacement, null
// values present.
class Open extends Qon\Http\Response { function bag() { return $this->headers; } }
$h = new Open("b");
var_dump($h->setHeaders(["Content-Type" => "text/plain", "X-A" => "1"]) === $h);
$h->setHeader("content-type", "second")->setHeader("X-A", "2");
$h->getHeader("X-A");
$bag = $h->bag();
$bag->set("X-Null", null);
var_dump($h->getHeaders(), $h->hasHeader("X-Null"), $h->getHeader("X-Null"), $h->hasHeader("x-a"), $h->getHeader("Nope"));
var_dump($h->removeHeader("Nope") === $h, $h->removeHeader("X-A")->hasHeader("X-A"));
var_dump($bag instanceof Qon\Http\Response\HeadersInterface, $bag instanceof Qon\Arr);

// finalize() asks isHead() in every case.
$others = '';
foreach ((new ReflectionClass(Qon\Http\Request\RequestInterface::class))->getMethods() as $m) {
    if ($m->name === 'isHead') continue;
    $type = $m->hasReturnType() ? ': ' . $m->getReturnType() : '';
    $others .= "public function {$m->name}(mixed ...\$a)$type { throw new LogicException('{$m->name}'); }\n";
}
eval('class Req implements Qon\Http\Request\RequestInterface {
    public function __construct(public bool $head) {}
    public function isHead(): bool { echo "isHead\n"; return $this->head; }
    ' . $others . '}');
foreach ([[304, false], [200, true], [201, false], ["204", false]] as [$status, $head]) {
    $f = new Qon\Http\Response("body", 200);
    $f->setStatus($status)->setHeader("Content-Length", "4");
    var_dump($f->finalize(new Req($head)) === $f);
    echo json_encode([$f->getBody(), array_keys($f->getHeaders())]), "\n";
}
try { $f->finalize(new stdClass); } catch (TypeError $e) { echo get_class($e), "\n"; }

$j = new Qon\Http\Response();
var_dump($j->toJson(["a" => 1, "p" => "x/y", "u" => "é"]) === $j, $j->getBody(), $j->getHeader("Content-Type"));
var_dump($j->toJson(["x/y", "é"], "320")->getBody(), $j->toJson([1], null)->getBody());
var_dump($j->toJson([1, "\xff"])->getBody(), $j->toJson("\xff")->getBody(), $j->toJson(STDIN)->getBody(), (string)$j);
$a = []; $a[] = &$a;
var_dump($j->toJson($a)->getBody());

$s = new Qon\Http\Response();
foreach ([12, 1.5, true, new class { function __toString(): string { return "obj"; } }] as $body) {
    var_dump((string)$s->setBody($body));
}
try { (string)$s->setBody(new stdClass); } catch (Error $e) { echo $e->getMessage(), "\n"; }
var_dump($s->setContent("c")->getBody());
try { $s->setContent([]); } catch (TypeError $e) { echo get_class($e), "\n"; }

// A subclass's table is used by getMessage.
class MyResponse extends Qon\Http\Response {
    public function getMessages(): array { return [200 => "Fine", 500 => ""]; }
}
$m = new MyResponse();
var_dump($m->getMessage(), $m->getMessage(500), $m->getMessage(404));
?>
--EXPECT--
int(200)
NULL
string(0) ""
array(1) {
  ["Content-Type"]=>
  string(9) "text/html"
}
string(8) "HTTP/1.1"
int(16)
int(0)
array(1) {
  [0]=>
  int(1)
}
float(1)
string(1) "3"
100   : isInformational
200   : isOk isSuccessful
'200' : isSuccessful
200.0 : isSuccessful
201   : isEmpty isSuccessful
'204' : isEmpty isSuccessful
299   : isSuccessful
304   : isEmpty isRedirection
307   : isRedirect isRedirection
308   : isRedirection
403   : isForbidden isClientError
'404' : isClientError
404   : isNotFound isClientError
499   : isClientError
500   : isServerError
599   : isServerError
600   : 
'abc' : 
NULL  : 
string(2) "OK"
string(8) "(Unused)"
string(0) ""
string(0) ""
string(31) "Requested Range Not Satisfiable"
int(60)
int(100)
int(511)
string(12) "I'm a teapot"
TypeError
int(404)
TypeError
bool(true)
array(4) {
  ["Content-Type"]=>
  string(10) "text/plain"
  ["X-A"]=>
  string(1) "2"
  ["content-type"]=>
  string(6) "second"
  ["X-Null"]=>
  NULL
}
bool(true)
NULL
bool(false)
NULL
bool(true)
bool(false)
bool(true)
bool(true)
isHead
bool(true)
["",[]]
isHead
bool(true)
["",["Content-Type","Content-Length"]]
isHead
bool(true)
["body",["Content-Type","Content-Length"]]
isHead
bool(true)
["",[]]
TypeError
bool(true)
string(31) "{"a":1,"p":"x\/y","u":"\u00e9"}"
string(30) "application/json;charset=utf-8"
string(12) "["x/y","é"]"
string(3) "[1]"
string(3) "[1,"
string(0) ""
string(0) ""
string(0) ""
string(5) "[null"
string(2) "12"
string(3) "1.5"
string(1) "1"
string(3) "obj"
Object of class stdClass could not be converted to string
string(1) "c"
TypeError
string(4) "Fine"
string(0) ""
string(0) ""
