--TEST--
An exception raised by a framework method body that an object handler runs without a call (dimension and property access) stops the statement and is caught by the try around it
--FILE--
<?php
$di = new Qon\Di;
try { $di['a'] = 'NoSuchClass'; echo "not reached\n"; } catch (Throwable $e) { echo "dimension write: ", get_class($e), ": ", $e->getMessage(), "\n"; }
try { $di->b = 'NoSuchClass'; echo "not reached\n"; } catch (Throwable $e) { echo "property write: ", get_class($e), ": ", $e->getMessage(), "\n"; }
$di->remove(true);
try { $di['k'] = [1]; echo "not reached\n"; } catch (Throwable $e) { echo "dimension write of a list: ", get_class($e), ": ", $e->getMessage(), "\n"; }
$a = new Qon\Arr(['k' => 1]);
try { $x = $a[[]]; echo "not reached\n"; } catch (Throwable $e) { echo "dimension read: ", get_class($e), "\n"; }
echo "after\n";
?>
--EXPECT--
dimension write: Qon\Exception: Service 'NoSuchClass' cannot be resolved
property write: Qon\Exception: Service 'NoSuchClass' cannot be resolved
dimension write of a list: ReflectionException: Class "" does not exist
dimension read: TypeError
after
