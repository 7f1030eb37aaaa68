--TEST--
Qon\Dispatcher: missing handler class or action, bad parameters, refused calls, and their silent answers
--FILE--
<?php
namespace Handlers;
interface ShapeHandler {}
abstract class BaseHandler { public function indexAction() {} }
class MagicHandler { public function __call($m, $a) { return "magic"; } }
class HiddenHandler { protected function indexAction() { return "hidden"; } }
class ThrowHandler {
    public function indexAction() { throw new \RuntimeException("boom"); }
    public function after() { echo "after must not run\n"; }
}
class UserListHandler { public function indexAction() { return "list"; } }
namespace Main;
class D extends \Qon\Dispatcher {}
new \Qon\Di;
function attempt($handler, $action, $params = [], $silent = false) {
    $d = new D;
    $d->setSilent($silent)->setHandler($handler)->setAction($action)->setParams($params);
    $d->setReturnedValue("kept");
    try {
        $r = $d->dispatch();
        $shown = is_object($r) ? get_class($r) : var_export($r, true);
        if ($r instanceof \Qon\Http\Response) $shown .= " " . $r->getStatus() . " " . $r->getBody();
        echo "$handler/$action: $shown, returned ", var_export($d->getReturnedValue(), true), "\n";
    } catch (\Throwable $e) {
        echo "$handler/$action: ", get_class($e), " ", $e->getCode(), ": ", $e->getMessage(), "\n";
    }
}
foreach ([false, true] as $silent) {
    echo $silent ? "-- silent\n" : "-- loud\n";
    attempt("missing", "index", [], $silent);
    attempt("shape", "index", [], $silent);        // an interface does not count
    attempt("magic", "index", [], $silent);        // __call does not count
    attempt("user_list", "nothing", [], $silent);
    attempt("user_list", "index", "nope", $silent);
    attempt("base", "index", [], $silent);
    attempt("throw", "index", [], $silent);
}
attempt("user-list", "index");
attempt("hidden", "index");
attempt(null, "index");
?>
--EXPECTF--
-- loud
missing/index: Qon\Exception 2: \Handlers\MissingHandler handler class cannot be loaded
shape/index: Qon\Exception 2: \Handlers\ShapeHandler handler class cannot be loaded
magic/index: Qon\Exception 3: Action 'index' was not found on handler 'magic'
user_list/nothing: Qon\Exception 3: Action 'nothing' was not found on handler 'user_list'
user_list/index: Qon\Exception 4: Action parameters must be an array
base/index: Qon\Exception 0: Service '\Handlers\BaseHandler' is not instantiable
throw/index: RuntimeException 0: boom
-- silent
missing/index: Qon\Http\Response 404 Not Found, returned 'kept'
shape/index: Qon\Http\Response 404 Not Found, returned 'kept'
magic/index: Qon\Http\Response 404 Not Found, returned 'kept'
user_list/nothing: Qon\Http\Response 404 Not Found, returned 'kept'
user_list/index: Qon\Exception 4: Action parameters must be an array
base/index: Qon\Exception 0: Service '\Handlers\BaseHandler' is not instantiable
throw/index: RuntimeException 0: boom
user-list/index: Handlers\UserListHandler, returned 'list'

Warning: Invalid callback Handlers\HiddenHandler::indexAction, cannot access protected method Handlers\HiddenHandler::indexAction() in %s on line %d
hidden/index: NULL, returned 'kept'

Warning: Invalid arguments supplied for camelize() in %s on line %d
/index: Qon\Exception 2: \Handlers\Handler handler class cannot be loaded
