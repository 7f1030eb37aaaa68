--TEST--
Qon\Mvc\Route: broken patterns, failing expressions and huge input give warnings, exceptions or plain misses, never a wrong match
--FILE--
<?php
use Qon\Mvc\Route;

echo "-- patterns whose expression does not compile: PHP's warning, then null\n";
foreach (["/open[/{x}", "/close]/{x}[", "/a#b", "/{1st}", "/{a-b}"] as $pattern) {
    $r = new Route($pattern);
    var_dump($r->matches("/anything"));
}
var_dump((new Route("/{x}", ["x" => "(unclosed"]))->matches("/y"));

echo "-- a compilation warning turned into an exception by the error handler\n";
set_error_handler(function ($no, $str) { throw new ErrorException($str, 0, $no); });
try { (new Route("/x)"))->matches("/x"); } catch (ErrorException $e) { echo "ErrorException: ", $e->getMessage(), "\n"; }
restore_error_handler();

echo "-- catastrophic backtracking is reported, not taken as a miss\n";
ini_set("pcre.jit", "0");
ini_set("pcre.backtrack_limit", "10000");
$r = new Route("/{slug}", ["slug" => "(a+)+b"]);
var_dump($r->matches("/aaab"));
try { $r->matches("/" . str_repeat("a", 40) . "cb"); echo "no error\n"; } catch (Qon\Exception $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }

echo "-- huge URIs and values\n";
$r = new Route("/files/{name}[/{rest}]");
$long = str_repeat("x", 1 << 20);
$m = $r->matches("/files/$long");
var_dump(strlen($m["name"]), $r->matches("/files/$long/"), $r->matches("/files/" . str_repeat("é", 1000) . "\xc3"));
var_dump(strlen($r->uri(["name" => $long, "rest" => $long])));

echo "-- deeply nested and unbalanced optional parts\n";
$deep = str_repeat("[/{p}", 20000) . str_repeat("]", 20000);
$r = new Route($deep);
var_dump(strlen($r->uri(["p" => "a"])), $r->uri([]));
$r = new Route(str_repeat("[", 50000) . "/{x}" . str_repeat("]", 3));
var_dump(strlen($r->uri(["x" => 1])));
$r = new Route(str_repeat("]", 1000) . "/{x}");
var_dump(strlen($r->uri(["x" => 1])));
?>
--EXPECTF--
-- patterns whose expression does not compile: PHP's warning, then null

Warning: Qon\Mvc\Route::matches(): Compilation failed: missing closing parenthesis at offset %d in %s on line %d
NULL

Warning: Qon\Mvc\Route::matches(): Compilation failed: %s at offset %d in %s on line %d
NULL

Warning: Qon\Mvc\Route::matches(): Unknown modifier 'b' in %s on line %d
NULL

Warning: Qon\Mvc\Route::matches(): Compilation failed: %s at offset %d in %s on line %d
NULL

Warning: Qon\Mvc\Route::matches(): Compilation failed: %s at offset %d in %s on line %d
NULL

Warning: Qon\Mvc\Route::matches(): Compilation failed: missing closing parenthesis at offset %d in %s on line %d
NULL
-- a compilation warning turned into an exception by the error handler
ErrorException: Qon\Mvc\Route::matches(): Compilation failed: %s at offset %d
-- catastrophic backtracking is reported, not taken as a miss
array(2) {
  ["action"]=>
  string(5) "index"
  ["slug"]=>
  string(4) "aaab"
}
Qon\Exception: Unable to match the URI against the route /{slug}: Backtrack limit exhausted
-- huge URIs and values
int(1048576)
NULL
NULL
int(2097160)
-- deeply nested and unbalanced optional parts
int(40000)
string(0) ""
int(49999)
int(1002)
