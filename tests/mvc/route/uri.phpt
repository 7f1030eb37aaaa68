--TEST--
Qon\Mvc\Route::uri: placeholders filled, optional parts kept or dropped innermost first, values taken literally
--FILE--
<?php
use Qon\Mvc\Route;
$show = function ($label, $v) { echo str_pad($label, 44), " ", json_encode($v, JSON_UNESCAPED_SLASHES), "\n"; };

echo "-- the catch-all route\n";
$r = new Route("[/{controller}[/{action}[/{id}[/{param}]]]]", ["controller" => "\w+", "action" => "\w+"]);
foreach ([null, [], ["controller" => "blog"], ["controller" => "blog", "action" => "show", "id" => 5],
          ["controller" => "blog", "param" => "x"], ["id" => 5], ["controller" => "blog", "action" => "show", "id" => 5, "param" => "x"],
          ["controller" => "blog", "action" => null], ["controller" => "blog", "action" => "", "id" => 3]] as $params) {
    $show(json_encode($params), $r->uri($params));
}

echo "-- other patterns\n";
$cases = [
    ["/about/", [], ["x" => 1]],
    ["", [], []],
    ["/blog/{slug}/", [], ["slug" => ""]],
    ["/blog/{slug}/", [], ["slug" => "{slug}"]],
    ["/a/{x}[/{y}]", [], ["x" => "[y]", "y" => "{x}"]],
    ["/{a}/{a}/{b}", [], ["a" => 1, "b" => 2]],
    ["/{a}//{b}///", [], ["a" => "p", "b" => "q//r"]],
    ["/user/{name}", ["name" => "[a-z]{2,}"], ["name" => "ann"]],
    ["/x{a[b]c}y", [], ["abc" => "!"]],
    ["/v/{0}", [], ["zero"]],
    ["/{a-b}/{é}", [], []],
    ["[/{x}]]", [], ["x" => 1]],
    ["[[/{x}]", [], ["x" => 1]],
    ["/n[/{on}[/{off}]]", [], ["on" => true, "off" => false]],
];
foreach ($cases as [$pattern, $map, $params]) $show("$pattern " . json_encode($params), (new Route($pattern, $map))->uri($params));

echo "-- defaults fill in, parameters replace them\n";
$r = new Route("/shop[/{category}[/{page}]]");
$r->setDefaults(["category" => "all", "action" => "index"]);
$show("no params", $r->uri());
$show("page only", $r->uri(["page" => 2]));
$show("category replaced", $r->uri(["category" => "books", "page" => 3]));

echo "-- a required placeholder without a value\n";
$r = new Route("/post/{year}/{slug}[/{page}]");
var_dump($r->uri(["slug" => "x"]), $r->getError());
var_dump($r->uri(["year" => 2024]), $r->getError());
$show("then a success", $r->uri(["year" => 2024, "slug" => "x"]));
var_dump($r->getError());

echo "-- values without a string form\n";
$r = new Route("/t/{v}");
try { $r->uri(["v" => new stdClass]); } catch (Error $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
$show("array value", $r->uri(["v" => [1]]));
?>
--EXPECTF--
-- the catch-all route
null                                         ""
[]                                           ""
{"controller":"blog"}                        "/blog/index"
{"controller":"blog","action":"show","id":5} "/blog/show/5"
{"controller":"blog","param":"x"}            "/blog/index"
{"id":5}                                     ""
{"controller":"blog","action":"show","id":5,"param":"x"} "/blog/show/5/x"
{"controller":"blog","action":null}          "/blog"
{"controller":"blog","action":"","id":3}     "/blog/3"
-- other patterns
/about/ {"x":1}                              "/about/"
 []                                          ""
/blog/{slug}/ {"slug":""}                    "/blog"
/blog/{slug}/ {"slug":"{slug}"}              "/blog/{slug}"
/a/{x}[/{y}] {"x":"[y]","y":"{x}"}           "/a/[y]/{x}"
/{a}/{a}/{b} {"a":1,"b":2}                   "/1/1/2"
/{a}//{b}/// {"a":"p","b":"q\/\/r"}          "/p/q/r"
/user/{name} {"name":"ann"}                  "/user/ann"
/x{a[b]c}y {"abc":"!"}                       "/x{abc}y"
/v/{0} ["zero"]                              "/v/zero"
/{a-b}/{é} []                               "/{a-b}/{\u00e9}"
[/{x}]] {"x":1}                              "/1]"
[[/{x}] {"x":1}                              "[/1"
/n[/{on}[/{off}]] {"on":true,"off":false}    "/n/1"
-- defaults fill in, parameters replace them
no params                                    "/shop/all"
page only                                    "/shop/all/2"
category replaced                            "/shop/books/3"
-- a required placeholder without a value
bool(false)
string(41) "Required route parameter not passed: year"
bool(false)
string(41) "Required route parameter not passed: slug"
then a success                               "/post/2024/x"
string(41) "Required route parameter not passed: slug"
-- values without a string form
Error: Object of class stdClass could not be converted to string

Warning: Array to string conversion in %s on line %d
array value                                  "/t/Array"
