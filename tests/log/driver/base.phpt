--TEST--
Qon\Log\Driver: every level method reaches log() by name with its level, the message and the context
--FILE--
<?php
class Recorder extends Qon\Log\Driver {
    public $calls = [];
    public function log($level, string $message, array $context = []): void { $this->calls[] = [$level, $message, $context]; }
}
class LoudError extends Recorder {
    public function error(string $message, array $context = []): void { parent::error(strtoupper($message), $context + ["by" => "override"]); }
}
class Failing extends Qon\Log\Driver {
    public function log($level, string $message, array $context = []): void { throw new RuntimeException("log failed: $level"); }
}

$r = new Recorder;
foreach (["emergency", "alert", "critical", "error", "warning", "notice", "info", "debug"] as $level) {
    var_dump($r->$level("m-$level"));
}
$r->error("with {x}", ["x" => [1], 5 => null]);
$r->log(42, "direct", ["k" => "v"]);
$r->log(null, "no level");
foreach ($r->calls as $c) echo json_encode($c), "\n";

echo "-- overriding one level method\n";
$l = new LoudError;
$l->error("quiet", ["a" => 1]);
$l->info("untouched");
echo json_encode($l->calls), "\n";

echo "-- errors\n";
try { (new Failing)->warning("w"); } catch (RuntimeException $e) { echo $e->getMessage(), "\n"; }
try { new Qon\Log\Driver; } catch (Error $e) { echo $e->getMessage(), "\n"; }
try { $r->info("m", "not an array"); } catch (TypeError $e) { echo $e->getMessage(), "\n"; }
try { $r->info([]); } catch (TypeError $e) { echo $e->getMessage(), "\n"; }
try { $r->info(); } catch (ArgumentCountError $e) { echo $e->getMessage(), "\n"; }
var_dump((new ReflectionClass(Qon\Log\Driver::class))->isAbstract(), (new ReflectionMethod(Qon\Log\Driver::class, "info"))->getReturnType()->getName());
?>
--EXPECT--
NULL
NULL
NULL
NULL
NULL
NULL
NULL
NULL
["emergency","m-emergency",[]]
["alert","m-alert",[]]
["critical","m-critical",[]]
["error","m-error",[]]
["warning","m-warning",[]]
["notice","m-notice",[]]
["info","m-info",[]]
["debug","m-debug",[]]
["error","with {x}",{"x":[1],"5":null}]
[42,"direct",{"k":"v"}]
[null,"no level",[]]
-- overriding one level method
[["error","QUIET",{"a":1,"by":"override"}],["info","untouched",[]]]
-- errors
log failed: warning
Cannot instantiate abstract class Qon\Log\Driver
Qon\Log\Driver::info(): Argument #2 ($context) must be of type array, string given
Qon\Log\Driver::info(): Argument #1 ($message) must be of type string, array given
Qon\Log\Driver::info() expects at least 1 argument, 0 given
bool(true)
string(4) "void"
