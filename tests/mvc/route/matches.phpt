--TEST--
Qon\Mvc\Route::matches and checkMethod: parameters, refused methods (false) and misses (null); HEAD passes GET and HEAD routes
--FILE--
<?php
use Qon\Mvc\Route;
$q = fn($v) => str_replace("\n", '\n', json_encode($v, JSON_UNESCAPED_SLASHES | JSON_UNESCAPED_UNICODE | JSON_INVALID_UTF8_SUBSTITUTE));
$show = function ($label, $v) use ($q) { echo str_pad($label, 30), " ", $q($v), "\n"; };

echo "-- the catch-all route\n";
$r = new Route("[/{controller}[/{action}[/{id}[/{param}]]]]", ["controller" => "\w+", "action" => "\w+"]);
foreach (["", "/", "/blog", "/blog/", "/blog/show/5", "/blog/show/5/x", "/blog/show/5/x/y", "/blog/show/5.json", "/blog\n"] as $uri) {
    $show($q($uri), $r->matches($uri));
}

echo "-- literal text, anchors, regex map fragments\n";
$cases = [
    ["/about", null, ["/about", "/about/", "/about\n", "x/about"]],
    ["/a.b/{id}", null, ["/a.b/7", "/axb/7"]],
    ["/user/{name}", ["name" => "[a-z]{2,}"], ["/user/ab", "/user/a", "/user/ab1"]],
    ["/page/{n}", ["n" => "\d+"], ["/page/12", "/page/x"]],
    ["/café/{name}", null, ["/café/zoë", "/caf\xc3/x", "/café/\xff"]],
    ["/files/{path}", ["path" => ".+"], ["/files/a/b.txt"]],
];
foreach ($cases as [$pattern, $map, $uris]) {
    $route = new Route($pattern, $map);
    foreach ($uris as $uri) $show("$pattern " . $q($uri), $route->matches($uri));
}

echo "-- defaults: copied, overlaid by captured text, never changed\n";
$r = new Route("/blog[/{slug}]");
$r->setDefaults(["slug" => "latest", "action" => "show"]);
$show("/blog", $r->matches("/blog"));
$m = $r->matches("/blog/hello");
$show("/blog/hello", $m);
$m["action"] = "changed";
$show("defaults after", $r->getDefaults());
$r->setDefaults([]);
$show("empty defaults", $r->matches("/blog"));
$r->setDefaults("not an array");
$show("scalar defaults", $r->matches("/blog/x"));

echo "-- method filters\n";
$routes = ["GET" => new Route("/x", null, "GET"), "HEAD" => new Route("/x", null, "HEAD"), "POST" => new Route("/x", null, "post"),
           "[get,post]" => new Route("/x", null, ["get", "post"]), "[] is *" => new Route("/x", null, []) , "*" => new Route("/x")];
foreach ($routes as $label => $route) {
    $row = [];
    foreach (["GET", "head", "HEAD", "post", "put", "*", "", "0"] as $m) $row[$m] = $route->checkMethod($m);
    $show($label, $row);
}
$show("GET route, HEAD", $routes["GET"]->matches("/x", "HEAD"));
$show("HEAD route, HEAD", $routes["HEAD"]->matches("/x", "HEAD"));
$show("HEAD route, GET", $routes["HEAD"]->matches("/x", "GET"));
$show("POST route, GET", $routes["POST"]->matches("/x", "GET"));
$show("POST route, other URI", $routes["POST"]->matches("/elsewhere", "GET"));
$show("POST route, no method", $routes["POST"]->matches("/x"));

echo "-- a subclass's checkMethod decides\n";
class Picky extends Route {
    public function checkMethod(string $method) { echo "checkMethod($method)\n"; return $method === "PATCH" ? 0 : "yes"; }
}
$p = new Picky("/p/{id}", null, "GET");
$show("PATCH", $p->matches("/p/1", "PATCH"));
$show("GET", $p->matches("/p/1", "GET"));
$show("miss", $p->matches("/q/1", "GET"));
?>
--EXPECT--
-- the catch-all route
""                             {"action":"index"}
"/"                            null
"/blog"                        {"action":"index","controller":"blog"}
"/blog/"                       null
"/blog/show/5"                 {"action":"show","controller":"blog","id":"5"}
"/blog/show/5/x"               {"action":"show","controller":"blog","id":"5","param":"x"}
"/blog/show/5/x/y"             null
"/blog/show/5.json"            null
"/blog\n"                      null
-- literal text, anchors, regex map fragments
/about "/about"                {"action":"index"}
/about "/about/"               null
/about "/about\n"              null
/about "x/about"               null
/a.b/{id} "/a.b/7"             {"action":"index","id":"7"}
/a.b/{id} "/axb/7"             null
/user/{name} "/user/ab"        {"action":"index","name":"ab"}
/user/{name} "/user/a"         null
/user/{name} "/user/ab1"       null
/page/{n} "/page/12"           {"action":"index","n":"12"}
/page/{n} "/page/x"            null
/café/{name} "/café/zoë"    {"action":"index","name":"zoë"}
/café/{name} "/caf�/x"      null
/café/{name} "/café/�"     null
/files/{path} "/files/a/b.txt" {"action":"index","path":"a/b.txt"}
-- defaults: copied, overlaid by captured text, never changed
/blog                          {"slug":"latest","action":"show"}
/blog/hello                    {"slug":"hello","action":"show"}
defaults after                 {"slug":"latest","action":"show"}
empty defaults                 []
scalar defaults                {"slug":"x"}
-- method filters
GET                            {"GET":true,"head":true,"HEAD":true,"post":false,"put":false,"*":true,"":false,"0":false}
HEAD                           {"GET":false,"head":true,"HEAD":true,"post":false,"put":false,"*":true,"":false,"0":false}
POST                           {"GET":false,"head":false,"HEAD":false,"post":true,"put":false,"*":true,"":false,"0":false}
[get,post]                     {"GET":true,"head":true,"HEAD":true,"post":true,"put":false,"*":true,"":false,"0":false}
[] is *                        {"GET":true,"head":true,"HEAD":true,"post":true,"put":true,"*":true,"":true,"0":true}
*                              {"GET":true,"head":true,"HEAD":true,"post":true,"put":true,"*":true,"":true,"0":true}
GET route, HEAD                {"action":"index"}
HEAD route, HEAD               {"action":"index"}
HEAD route, GET                false
POST route, GET                false
POST route, other URI          null
POST route, no method          {"action":"index"}
-- a subclass's checkMethod decides
checkMethod(PATCH)
PATCH                          false
checkMethod(GET)
GET                            {"action":"index","id":"1"}
miss                           null
