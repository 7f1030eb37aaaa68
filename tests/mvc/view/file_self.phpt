--TEST--
Qon\Mvc\View::render with the view itself as its file raises instead of recursing until the stack runs out
--FILE--
<?php
new Qon\Di();
$v = new Qon\Mvc\View();
$v->setFile($v);
try { $v->render(); echo "rendered\n"; } catch (Throwable $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
// the view renders again once its file is a name
$v->setFile("missing");
try { $v->render(); } catch (Throwable $e) { echo get_class($e), "\n"; }
?>
--EXPECT--
Qon\Exception: The view's file must not render the view itself
Qon\Exception
