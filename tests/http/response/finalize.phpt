--TEST--
Qon\Http\Response::finalize: asks the request isHead() in every case and drops the body where the status or method has none
--FILE--
<?php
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
?>
--EXPECT--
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
