--TEST--
Qon\Exception handlers in a script of their own: error pages, exit status, fatal errors at shutdown
--FILE--
<?php
require __DIR__ . "/../include/child.inc";

show_child("uncaught, a hook renders the page", CHILD_PRELUDE . '
error_page();
echo "before ";
throw new RuntimeException("boom", 3);
');

$uncaught = CHILD_PRELUDE . '
function fail($id) { throw new RuntimeException("no page"); }
fail("id-7");
';
show_child("uncaught, no hook, arguments in traces", $uncaught, ["zend.exception_ignore_args" => 0]);
show_child("uncaught, no hook, no arguments in traces", $uncaught, ["zend.exception_ignore_args" => 1]);

$fatal = CHILD_PRELUDE . '
error_page();
echo "printed before the error";
ini_set("memory_limit", "8M");
$s = str_repeat("x", 32 * 1024 * 1024);
';
show_child("fatal error without an output buffer", $fatal);
// PHP drops the script's own buffers on a fatal error; one started by an
// earlier shutdown function is still active when the handler runs.
show_child("fatal error with an output buffer", 'register_shutdown_function(function () { ob_start(); echo "discarded"; });' . $fatal);

show_child("fatal error, handlers of a subclass", CHILD_PRELUDE . '
class AppErrors extends Qon\Exception {
    public static function handler(Throwable $e) { echo "never reached"; }
}
$di->errors("AppErrors");
error_page();
ini_set("memory_limit", "8M");
$s = str_repeat("x", 32 * 1024 * 1024);
');

show_child("fatal error, no hook", CHILD_PRELUDE . '
ini_set("memory_limit", "8M");
$s = str_repeat("x", 32 * 1024 * 1024);
');

show_child("compile error leaves the shutdown handler inactive", CHILD_PRELUDE . '
error_page();
eval("function twice() {} function twice() {}");
');
?>
--EXPECTF--
== uncaught, a hook renders the page (status 1)
before [sent]RuntimeException page: boom (3)
== uncaught, no hook, arguments in traces (status 255)

Fatal error: Uncaught RuntimeException: no page in SCRIPT:%d
Stack trace:
#0 SCRIPT(%d): fail('id-7')
#1 {main}
  thrown in SCRIPT on line %d

Fatal error: Uncaught ErrorException: Uncaught RuntimeException: no page in SCRIPT:%d
Stack trace:
#0 SCRIPT(%d): fail('id-7')
#1 {main}
  thrown in SCRIPT:%d
Stack trace:
#0 [internal function]: Qon\Exception::shutdownHandler()
#1 {main}
  thrown in SCRIPT on line %d

== uncaught, no hook, no arguments in traces (status 255)

Fatal error: Uncaught RuntimeException: no page in SCRIPT:%d
Stack trace:
#0 SCRIPT(%d): fail()
#1 {main}
  thrown in SCRIPT on line %d

Fatal error: Uncaught ErrorException: Uncaught RuntimeException: no page in SCRIPT:%d
Stack trace:
#0 SCRIPT(%d): fail()
#1 {main}
  thrown in SCRIPT:%d
Stack trace:
#0 [internal function]: Qon\Exception::shutdownHandler()
#1 {main}
  thrown in SCRIPT on line %d

== fatal error without an output buffer (status 1)
printed before the error
Fatal error: Allowed memory size of 8388608 bytes exhausted (tried to allocate %d bytes) in SCRIPT on line %d
[sent]ErrorException page: Allowed memory size of 8388608 bytes exhausted (tried to allocate %d bytes) (1)
== fatal error with an output buffer (status 1)
printed before the error
Fatal error: Allowed memory size of 8388608 bytes exhausted (tried to allocate %d bytes) in SCRIPT on line %d
[sent]ErrorException page: Allowed memory size of 8388608 bytes exhausted (tried to allocate %d bytes) (1)
== fatal error, handlers of a subclass (status 1)

Fatal error: Allowed memory size of 8388608 bytes exhausted (tried to allocate %d bytes) in SCRIPT on line %d
[sent]ErrorException page: Allowed memory size of 8388608 bytes exhausted (tried to allocate %d bytes) (1)
== fatal error, no hook (status 255)

Fatal error: Allowed memory size of 8388608 bytes exhausted (tried to allocate %d bytes) in SCRIPT on line %d

Fatal error: Uncaught ErrorException: Allowed memory size of 8388608 bytes exhausted (tried to allocate %d bytes) in SCRIPT:%d
Stack trace:
#0 [internal function]: Qon\Exception::shutdownHandler()
#1 {main}
  thrown in SCRIPT on line %d

== compile error leaves the shutdown handler inactive (status 255)

Fatal error: Cannot redeclare twice() (previously declared in SCRIPT(%d) : eval()'d code:1) in SCRIPT(%d) : eval()'d code on line %d