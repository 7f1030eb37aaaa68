--TEST--
Qon\Log\LoggerInterface: nine abstract methods; an application logger implementing it loads
--FILE--
<?php
$r = new ReflectionClass(Qon\Log\LoggerInterface::class);
var_dump($r->isInterface(), $r->getParentClass(), $r->getConstants());
foreach ($r->getMethods() as $m) {
    $params = array_map(fn($p) => ($p->hasType() ? $p->getType() . " " : "") . "$" . $p->getName() . ($p->isOptional() ? "?" : ""), $m->getParameters());
    echo $m->getName(), "(", implode(", ", $params), ")", $m->hasReturnType() ? ": " . $m->getReturnType() : "", "\n";
}
class Own implements Qon\Log\LoggerInterface {
    public function emergency($message, $context = []) {}
    public function alert($message, $context = []) {}
    public function critical($message, $context = []) {}
    public function error($message, $context = []) {}
    public function warning($message, $context = []) {}
    public function notice($message, $context = []) {}
    public function info($message, $context = []) {}
    public function debug($message, $context = []) {}
    public function log($level, $message, $context = []) { return "own"; }
}
var_dump((new Own)->log(1, "m"));
?>
--EXPECT--
bool(true)
bool(false)
array(0) {
}
emergency(string $message, array $context?)
alert(string $message, array $context?)
critical(string $message, array $context?)
error(string $message, array $context?)
warning(string $message, array $context?)
notice(string $message, array $context?)
info(string $message, array $context?)
debug(string $message, array $context?)
log($level, string $message, array $context?)
string(3) "own"
