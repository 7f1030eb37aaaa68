--TEST--
Qon\Mvc\Router: a static route with empty defaults is a match; HEAD is answered by HEAD and GET routes
--FILE--
<?php
$show = function ($label, $v) { echo str_pad($label, 22), " ", json_encode($v, JSON_UNESCAPED_SLASHES), "\n"; };
$r = new Qon\Mvc\Router;
$r->addRoute("about", "/about")->setDefaults([]);
$r->addRoute("feed", "/feed", null, "HEAD")->setDefaults(["controller" => "feed"]);
$r->addRoute("page", "/page", null, "GET")->setDefaults(["controller" => "page"]);
$r->addRoute("form", "/form", null, ["POST", "PUT"])->setDefaults(["controller" => "form"]);
$r->defaults(["controller" => "site", "action" => "about"]);

$show("GET /about", $r->handle("GET", "/about/"));
$show("route taken", $r->getRouteName($r->getRoute()));
$show("match /about", $r->match("/about", "GET") === $r->getRoute("about"));
foreach ([["HEAD", "/feed"], ["head", "/page"], ["HEAD", "/form"], ["GET", "/feed"]] as [$m, $u]) {
    try { $show("$m $u", $r->handle($m, $u)["handler"]); } catch (Qon\Exception $e) { $show("$m $u", $e->getMessage()); }
}
?>
--EXPECT--
GET /about             {"module":"default","handler":"site","action":"about","params":[]}
route taken            "about"
match /about           true
HEAD /feed             "feed"
head /page             "page"
HEAD /form             "Request method not supported by that resource: /form"
GET /feed              "Request method not supported by that resource: /feed"
