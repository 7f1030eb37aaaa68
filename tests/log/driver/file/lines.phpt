--TEST--
Qon\Log\Driver\File::log: one line per call, levels, placeholders, value conversions, escaped line breaks, failing writes
--FILE--
<?php
date_default_timezone_set("UTC");
$dir = sys_get_temp_dir() . "/qon-logl-" . getmypid();
mkdir($dir);
$path = "$dir/app.log";
file_put_contents($path, "before\n");
$log = new Qon\Log\Driver\File($path);
// Lines as written, with the date checked and replaced by DATE.
$take = function () use ($path) {
    $text = file_get_contents($path);
    file_put_contents($path, "");
    $out = "";
    foreach (explode(PHP_EOL, $text) as $i => $line) {
        if ($line === "") continue;
        if (preg_match('/^\[(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)\] (.*)$/s', $line, $m)) {
            $t = strtotime($m[1] . " UTC");
            $line = (abs(time() - $t) < 5 ? "[DATE] " : "[BAD DATE {$m[1]}] ") . $m[2];
        }
        $out .= $line . "\n";
    }
    return $out;
};

echo "-- every level method, after what the file held\n";
foreach (["emergency", "alert", "critical", "error", "warning", "notice", "info", "debug"] as $level) $log->$level("$level message");
echo $take();

echo "-- levels as given to log()\n";
foreach ([7, "MiXed", 1.5, true, null, "ünï"] as $level) $log->log($level, "m");
echo $take();

echo "-- placeholders\n";
$log->error("user {user} failed", ["user" => "bob"]);
$log->info("{0} and {1} and {2}", ["zero", "one"]);
$log->info("{a}{ab}{b} {missing} {a", ["a" => "A", "ab" => "AB", "b" => "{a}"]);
$log->info("{x}", []);
$log->info("values: {n} {f} {t} {z} {i} {d} {o}", ["n" => null, "f" => false, "t" => true, "z" => 0, "i" => -3, "d" => 0.1, "o" => new class { function __toString(): string { return "obj"; } }]);
echo $take();

echo "-- line breaks in the level, the message and the values stay on one line\n";
$log->log("up\nper", "first\nsecond\r\nthird {v}", ["v" => "x\ry"]);
echo json_encode(file_get_contents($path)), "\n";
echo count(explode(PHP_EOL, rtrim($take(), "\n"))), " line\n";

echo "-- bytes are written as they are\n";
$log->info("nul \0 and \xff\xfe");
echo bin2hex(substr(file_get_contents($path), 22)), "\n";
$take();

echo "-- values that cannot become text\n";
$log->info("{a}", ["a" => [1]]);
echo $take();
foreach ([new stdClass, new class { function __toString(): string { throw new LogicException("no text"); } }] as $bad) {
    try { $log->info("{a}", ["a" => $bad]); } catch (Throwable $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
}
try { $log->log(new stdClass, "m"); } catch (Error $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
echo json_encode($take()), "\n";

echo "-- a subclass's interpolate is used\n";
class Upper extends Qon\Log\Driver\File {
    protected function interpolate(string $message, array $context = []) { return strtoupper(parent::interpolate($message, $context)) . " #" . count($context); }
}
(new Upper($path))->warning("hi {who}", ["who" => "you"]);
echo $take();

echo "-- the file removed: created again; its directory removed: a warning, nothing thrown\n";
unlink($path);
$log->info("again");
echo $take();
unlink($path);
rmdir($dir);
$log->info("lost");
var_dump(file_exists($path));

echo "-- a stream path set by a subclass goes through file_put_contents\n";
class Out extends Qon\Log\Driver\File { public function to($f) { $this->file = $f; return $this; } }
mkdir($dir);
(new Out("$dir/x.log"))->to("php://output")->notice("to {where}", ["where" => "output"]);
unlink("$dir/x.log");
rmdir($dir);
?>
--EXPECTF--
-- every level method, after what the file held
before
[DATE] EMERGENCY: emergency message
[DATE] ALERT: alert message
[DATE] CRITICAL: critical message
[DATE] ERROR: error message
[DATE] WARNING: warning message
[DATE] NOTICE: notice message
[DATE] INFO: info message
[DATE] DEBUG: debug message
-- levels as given to log()
[DATE] 7: m
[DATE] MIXED: m
[DATE] 1.5: m
[DATE] 1: m
[DATE] : m
[DATE] üNï: m
-- placeholders
[DATE] ERROR: user bob failed
[DATE] INFO: zero and one and {2}
[DATE] INFO: AAB{a} {missing} {a
[DATE] INFO: {x}
[DATE] INFO: values:   1 0 -3 0.1 obj
-- line breaks in the level, the message and the values stay on one line
"[%d-%d-%d %d:%d:%d] UP\\nPER: first\\nsecond\\r\\nthird x\\ry\n"
1 line
-- bytes are written as they are
494e464f3a206e756c200020616e6420fffe0a
-- values that cannot become text

Warning: Array to string conversion in %s on line %d
[DATE] INFO: Array
Error: Object of class stdClass could not be converted to string
LogicException: no text
Error: Object of class stdClass could not be converted to string
""
-- a subclass's interpolate is used
[DATE] WARNING: HI YOU #1
-- the file removed: created again; its directory removed: a warning, nothing thrown
[DATE] INFO: again

Warning: file_put_contents(%s/app.log): Failed to open stream: No such file or directory in %s on line %d
bool(false)
-- a stream path set by a subclass goes through file_put_contents
[%d-%d-%d %d:%d:%d] NOTICE: to output
