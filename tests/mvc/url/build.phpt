--TEST--
Qon\Mvc\Url: local URLs, external URLs, query strings and static resources
--FILE--
<?php
$url = new Qon\Mvc\Url;
$show = function ($v) { echo json_encode($v, JSON_UNESCAPED_SLASHES), "\n"; };
echo "-- get and rel with the default base URI\n";
$cases = [
    [], [null], [""], ["post/list"], ["/post/list"], ["//evil.example/x"], ["#top"], ["?page=2", ["q" => "a b"]],
    ["post/list", ["page" => 2, "tags" => ["a", "b"]]], ["post/list?x=1", ["y" => 2]], ["post", ["n" => null]],
    ["post", []], [5], [false],
    ["http://example.com/a", ["q" => 1], false], ["//cdn.example/lib.js", null, false], ["mailto:ann@example.com", null, false],
    ["post/list", null, false], [null, ["q" => 1], false], ["", null, false], ["0", null, false], ["http:///bad", null, false],
];
foreach ($cases as $args) {
    echo str_pad(json_encode($args, JSON_UNESCAPED_SLASHES), 44), " ";
    $show($url->get(...$args));
    if ($url->rel(...$args) !== $url->get(...$args)) echo "rel differs\n";
}

echo "-- the current URI from the query\n";
$show($url->get(false));
$_GET["_url"] = "/post/list";
$show($url->get(false));
$show($url->get(false, ["page" => 3]));
$show($url->get(null));

echo "-- other base URIs\n";
foreach (["/app/", "/app", "", "https://example.com/", "/app//"] as $base) {
    $url->setBaseUri($base);
    echo str_pad(json_encode($base, JSON_UNESCAPED_SLASHES), 24), " ";
    $show([$url->get("post"), $url->get("/post"), $url->get(""), $url->get("//x")]);
}
var_dump($url->setBaseUri(["not", "a", "string"]) === $url, $url->getBaseUri());

echo "-- static resources\n";
$url = new Qon\Mvc\Url;
$show([$url->href(), $url->href(""), $url->href(null), $url->getStatic(), $url->href("css/site.css"), $url->href("/css/site.css")]);
$url->setStaticUri("/static//");
$show([$url->href("img/a.png"), $url->getStatic("/img/a.png"), $url->getStaticUri(), $url->href(7)]);
$url->setStaticUri("https://cdn.example/");
$show($url->href("js/app.js"));
?>
--EXPECT--
-- get and rel with the default base URI
[]                                           "/"
[null]                                       "/"
[""]                                         "/"
["post/list"]                                "/post/list"
["/post/list"]                               "/post/list"
["//evil.example/x"]                         "/evil.example/x"
["#top"]                                     "#top"
["?page=2",{"q":"a b"}]                      "?page=2&q=a+b"
["post/list",{"page":2,"tags":["a","b"]}]    "/post/list?page=2&tags%5B0%5D=a&tags%5B1%5D=b"
["post/list?x=1",{"y":2}]                    "/post/list?x=1&y=2"
["post",{"n":null}]                          "/post"
["post",[]]                                  "/post"
[5]                                          "/5"
[false]                                      "/"
["http://example.com/a",{"q":1},false]       "http://example.com/a?q=1"
["//cdn.example/lib.js",null,false]          "//cdn.example/lib.js"
["mailto:ann@example.com",null,false]        "mailto:ann@example.com"
["post/list",null,false]                     "/post/list"
[null,{"q":1},false]                         "?q=1"
["",null,false]                              ""
["0",null,false]                             "0"
["http:///bad",null,false]                   "/http:///bad"
-- the current URI from the query
"/"
"/post/list"
"/post/list?page=3"
"/"
-- other base URIs
"/app/"                  ["/app/post","/app/post","/app/","/app/x"]
"/app"                   ["/apppost","/app/post","/app","/app//x"]
""                       ["post","/post","","/x"]
"https://example.com/"   ["https://example.com/post","https://example.com/post","https://example.com/","https://example.com/x"]
"/app//"                 ["/app//post","/app/post","/app//","/app/x"]
bool(true)
array(3) {
  [0]=>
  string(3) "not"
  [1]=>
  string(1) "a"
  [2]=>
  string(6) "string"
}
-- static resources
["/","/","/","/","/css/site.css","/css/site.css"]
["/static/img/a.png","/static/img/a.png","/static//","/static/7"]
"https://cdn.example/js/app.js"
