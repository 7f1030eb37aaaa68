--TEST--
Qon\Http\Response::send under the CGI interface: "Status:" line, header bag lines, output already begun, the redirect counter
--SKIPIF--
<?php if (!is_executable((string)getenv('TEST_PHP_CGI_EXECUTABLE'))) die('skip php-cgi not available');
--FILE--
<?php
require __DIR__ . '/../../include/servers.inc';
$cases = [
// header() replaces a line of the same name in any case: x-int wins.
'status lines and bag entries' => <<<'PHP'
<?php
new Qon\Di;
$r = new Qon\Http\Response("body", 404);
$r->setHeaders(["X-Null" => null, "X-False" => false, "X-Empty" => "", "X-List" => [],
                "X-Zero" => 0, "X-String-Zero" => "0", "X-Float" => 0.0, "X-Int" => 12,
                "x-int" => "lower", "Content-Type" => "text/plain"]);
var_dump($r->send() === $r);
echo $r;
PHP,
'no reason phrase, version ignored' => <<<'PHP'
<?php
new Qon\Di;
(new Qon\Http\Response)->setStatus("299")->setProtocolVersion("HTTP/9")->send();
PHP,
'output already begun' => <<<'PHP'
<?php
class S { function remove($k) { echo "remove $k\n"; } }
(new Qon\Di)->set("session", new S);
echo "early\n";
$r = new Qon\Http\Response("b", 500);
var_dump($r->send() === $r, (new Qon\Http\Response\Headers(["X-A" => "1"]))->send());
PHP,
'counter removed unless redirecting' => <<<'PHP'
<?php
class S { function remove($k) { header("X-Removed: $k", false); } }
$di = new Qon\Di;
(new Qon\Http\Response)->setStatus(302)->send();
$di->set("session", new S);
foreach ([302, 301, "303", 307, 308, 200] as $s) {
    header("X-Status: $s", false);
    (new Qon\Http\Response)->setStatus($s)->send();
}
PHP,
'no default container' => <<<'PHP'
<?php
try {
    (new Qon\Http\Response(null, 418))->send();
} catch (RuntimeException $e) { echo $e->getMessage(), "\n"; }
PHP,
'a subclass bag and overridden steps' => <<<'PHP'
<?php
class S { function remove($k) { header("X-Removed: $k"); } }
(new Qon\Di)->set("session", new S);
class Bag extends Qon\Http\Response\Headers {
    public function getIterator(): ArrayIterator { return new ArrayIterator(["X-From-Iterator" => "yes"]); }
}
class R extends Qon\Http\Response {
    public function __construct() { parent::__construct(); $this->headers = new Bag(["X-Data" => "1"]); }
    public function getMessage(int $code = 200): string { return "Custom"; }
    public function isRedirect(): bool { header("X-Asked: isRedirect"); return false; }
}
(new R)->send();
PHP,
// The inherited iterator walks getData(), so a bag overriding only getData
// sends what getData gives.
'a bag with its own getData' => <<<'PHP'
<?php
class Bag extends Qon\Http\Response\Headers {
    public function getData(): mixed { return ["X-From-GetData" => "yes"]; }
}
var_dump((new Bag(["X-Data" => "1"]))->send());
PHP,
];
foreach ($cases as $name => $code) {
    echo "== $name\n", qon_cgi($code), "\n";
}
?>
--EXPECT--
== status lines and bag entries
Status: 404 Not Found
Content-type: text/plain;charset=UTF-8
X-Null
X-False
X-Empty
X-List
X-Zero: 0
X-String-Zero: 0
X-Float: 0
x-int: lower

bool(true)
body
== no reason phrase, version ignored
Status: 299
Content-type: text/html;charset=UTF-8


== output already begun
Content-type: text/html; charset=UTF-8

early
bool(true)
bool(false)

== counter removed unless redirecting
X-Status: 302
X-Status: 301
X-Status: 303
X-Status: 307
X-Status: 308
X-Removed: _redirects
X-Status: 200
Status: 200 OK
X-Removed: _redirects
Content-type: text/html;charset=UTF-8


== no default container
Status: 418 I'm a teapot
Content-type: text/html; charset=UTF-8

Trying to call method has on a non-object

== a subclass bag and overridden steps
Status: 200 Custom
X-Asked: isRedirect
X-Removed: _redirects
X-From-Iterator: yes
Content-type: text/html; charset=UTF-8


== a bag with its own getData
X-From-GetData: yes
Content-type: text/html; charset=UTF-8

bool(true)
