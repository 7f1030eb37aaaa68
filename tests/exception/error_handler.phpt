--TEST--
Qon\Exception::errorHandler: reported errors become ErrorExceptions, others are dropped
--FILE--
<?php
function show(callable $f) {
    try { var_dump($f()); }
    catch (ErrorException $e) {
        printf("%s: %s code=%d severity=%d file=%s line=%d\n", get_class($e), $e->getMessage(), $e->getCode(),
               $e->getSeverity(), var_export($e->getFile(), true), $e->getLine());
    }
}

echo "-- called directly\n";
error_reporting(E_ALL & ~E_NOTICE);
show(fn () => Qon\Exception::errorHandler(E_NOTICE, "left out"));
show(fn () => Qon\Exception::errorHandler(E_WARNING, "reported", "x.php", 12, []));
show(fn () => Qon\Exception::errorHandler(E_USER_DEPRECATED, "no file", null));
error_reporting(E_ALL);
try { Qon\Exception::errorHandler("level", "text"); } catch (TypeError $e) { echo get_class($e), "\n"; }
try { Qon\Exception::errorHandler(E_WARNING); } catch (ArgumentCountError $e) { echo get_class($e), "\n"; }

echo "-- installed by the container\n";
$di = (new Qon\Di())->errors();
show(fn () => @$undefined);
show(function () { return $undefined; });
show(fn () => trigger_error("user warning", E_USER_WARNING));
restore_error_handler();
?>
--EXPECTF--
-- called directly
bool(true)
ErrorException: reported code=2 severity=0 file='x.php' line=12
ErrorException: no file code=16384 severity=0 file='' line=0
TypeError
ArgumentCountError
-- installed by the container
NULL
ErrorException: Undefined variable $undefined code=2 severity=0 file='%serror_handler.php' line=%d
ErrorException: user warning code=512 severity=0 file='%serror_handler.php' line=%d
