--TEST--
Qon\Exception::handler without an error page: the body is cleared and the exception goes on
--FILE--
<?php
function attempt(callable $f) {
    try { $f(); echo "returned\n"; } catch (Throwable $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; return $e; }
}
echo "-- no container\n";
attempt(fn () => Qon\Exception::handler(new Exception("lost")));

class PageResponse {
    public $body = "stale";
    function setBody($body) { $this->body = $body; return $this; }
    function getBody() { return $this->body; }
    function send() { echo "sent\n"; return $this; }
}
$response = new PageResponse();
$di = new Qon\Di(["response" => $response]);

echo "-- no hook\n";
$e = new RuntimeException("original");
var_dump(attempt(fn () => Qon\Exception::handler($e)) === $e, $response->body);

echo "-- a hook that sees the exception and the container but renders nothing\n";
$di->hook("exception.after.uncaught", function (...$args) use ($di, $e) {
    var_dump(count($args), $args[0] === $e, $args[1] === $di);
    $di->get("response")->setBody("0");
});
var_dump(attempt(fn () => Qon\Exception::handler($e)) === $e);

echo "-- a hook that throws replaces the exception and leaves the container usable\n";
$di->clearHooks();
$di->hook("exception.after.uncaught", function () { throw new LogicException("from the hook"); });
attempt(fn () => Qon\Exception::handler($e));
$di->clearHooks();
var_dump(attempt(fn () => Qon\Exception::handler($e)) === $e, $di->get("response") === $response, $di->set("other", new ArrayObject()) instanceof ArrayObject);

echo "-- a response that lacks the methods\n";
$di->set("response", new stdClass());
attempt(fn () => Qon\Exception::handler($e));
attempt(fn () => Qon\Exception::handler("not a throwable"));
?>
--EXPECT--
-- no container
RuntimeException: Trying to call method get on a non-object
-- no hook
RuntimeException: original
bool(true)
string(0) ""
-- a hook that sees the exception and the container but renders nothing
int(2)
bool(true)
bool(true)
RuntimeException: original
bool(true)
-- a hook that throws replaces the exception and leaves the container usable
LogicException: from the hook
RuntimeException: original
bool(true)
bool(true)
bool(true)
-- a response that lacks the methods
RuntimeException: Call to undefined method stdClass::setbody()
TypeError: Qon\Exception::handler(): Argument #1 ($e) must be of type Throwable, string given
