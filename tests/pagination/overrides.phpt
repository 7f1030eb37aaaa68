--TEST--
Qon\Pagination: the links reach the request's getQuery, the bag's all/getData/remove and the url service's rel/get/getBaseUri as overridden
--INI--
pcre.jit=0
--FILE--
<?php
// Each case replaces one method the page links are built from; the
// override's mark must show in the links (the framework's own classes
// take a shorter way to the same result while they keep the method).
class QueryOverride extends Qon\Http\Request {
    function getQuery($name = null, $filters = null, $defaultValue = null, $allowEmpty = true): mixed {
        return new Qon\Arr(["from" => "getQuery"]);
    }
}
class AllBag extends Qon\Arr { function all(): array { return ["from" => "all"]; } }
class DataBag extends Qon\Arr { function getData(): array { return ["from" => "getData"]; } }
class RemoveBag extends Qon\Arr { function remove(?string $key): static { echo "remove($key) "; return parent::remove($key); } }
class RelOverride extends Qon\Mvc\Url { function rel($uri = null, $args = null, $local = true) { return "/rel"; } }
class GetOverride extends Qon\Mvc\Url { function get($uri = null, $args = null, $local = true) { return "/get" . json_encode(func_get_args()); } }
class BaseOverride extends Qon\Mvc\Url { function getBaseUri() { return "/base/"; } }

// A request (of a class that keeps getQuery) whose query bag is given.
class BagRequest extends Qon\Http\Request {
    function __construct($bag) { parent::__construct(); $this->get = $bag; }
}
function request_with_bag(string $class): Qon\Http\Request {
    return new BagRequest(new $class(["q" => "1", "_url" => "/posts"]));
}

$di = new Qon\Di;
$di->set("tag", new Qon\Tag);
$_GET = ["q" => "1", "_url" => "/posts"];
$cases = [
    "own classes" => [new Qon\Http\Request, new Qon\Mvc\Url],
    "getQuery" => [new QueryOverride, new Qon\Mvc\Url],
    "all" => [request_with_bag(AllBag::class), new Qon\Mvc\Url],
    "getData" => [request_with_bag(DataBag::class), new Qon\Mvc\Url],
    "remove" => [request_with_bag(RemoveBag::class), new Qon\Mvc\Url],
    "rel" => [new Qon\Http\Request, new RelOverride],
    "get" => [new Qon\Http\Request, new GetOverride],
    "getBaseUri" => [new Qon\Http\Request, new BaseOverride],
];
foreach ($cases as $label => [$request, $url]) {
    $di->set("request", $request);
    $di->set("url", $url);
    $_GET = ["q" => "1", "_url" => "/posts"];
    $p = (new Qon\Pagination(["total" => 3, "limit" => 1, "page" => 2]))->calculate();
    $query = $p->minimal("posts");
    $p->set("query", false);
    $_GET = ["q" => "1"];
    $path = $p->minimal(false);
    preg_match_all('/href="([^"]*)"/', $query . $path, $m);
    echo "$label: ", implode(" ", array_unique($m[1])), "\n";
}

echo "-- getQuery itself\n";
$request = request_with_bag(RemoveBag::class);
echo json_encode($request->getQuery()->all()), "\n";
try { (new BagRequest("not a bag"))->getQuery(); } catch (Throwable $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
$di->set("url", new stdClass);
try { $p->minimal(false); } catch (Throwable $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
?>
--EXPECT--
own classes: /posts?q=1 /posts?q=1&amp;page=3 /1?q=1 /3?q=1
getQuery: /posts?from=getQuery /posts?from=getQuery&amp;page=3 /1?from=getQuery /3?from=getQuery
all: /posts?from=all /posts?from=all&amp;page=3 /1?from=all /3?from=all
getData: /posts?from=getData /posts?from=getData&amp;page=3 /1?from=getData /3?from=getData
remove(_url) remove(_url) remove(_url) remove(_url) remove(_url) remove(_url) remove(_url) remove(_url) remove: /posts?q=1 /posts?q=1&amp;page=3 /1?q=1 /3?q=1
rel: /rel
get: /get[&quot;posts&quot;,{&quot;q&quot;:&quot;1&quot;},true] /get[&quot;posts&quot;,{&quot;q&quot;:&quot;1&quot;,&quot;page&quot;:3},true] /get[&quot;\/get[false,null,true]\/1?q=1&quot;,null,true] /get[&quot;\/get[false,null,true]\/3?q=1&quot;,null,true]
getBaseUri: /base/posts?q=1 /base/posts?q=1&amp;page=3 /base/base//1?q=1 /base/base//3?q=1
-- getQuery itself
remove(_url) {"q":"1"}
RuntimeException: Trying to call method remove on a non-object
RuntimeException: Call to undefined method stdClass::rel()
