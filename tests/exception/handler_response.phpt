--TEST--
Qon\Exception::handler with the default response service
--SKIPIF--
<?php
try { (new Qon\Http\Response())->setBody(""); } catch (Throwable $e) { echo "skip the response class is not available: ", $e->getMessage(); }
?>
--FILE--
<?php
require __DIR__ . "/../include/child.inc";
$script = '
$di = new Qon\Di();
$di->errors();
%s
throw new RuntimeException("boom");
';
show_child("hook fills the body", sprintf($script, '$di->hook("exception.after.uncaught", function ($e, $di) { $di->get("response")->setBody("Error"); });'));
show_child("no hook", sprintf($script, ""));
?>
--EXPECTF--
== hook fills the body (status 1)
Error
== no hook (status 255)

Fatal error: Uncaught RuntimeException: boom in SCRIPT:%d
%A
