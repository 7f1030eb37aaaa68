--TEST--
Qon\Tag: form controls, links, resources and meta elements, with URLs resolved through the "url" service
--FILE--
<?php
$di = new Qon\Di;
$t = new Qon\Tag;
$_GET = [];
$cases = [
    'textField(["email"])' => fn() => $t->textField(["email"]),
    'textField(["email", "joe"])' => fn() => $t->textField(["email", "joe"]),
    'textField(["email", "type" => "search"])' => fn() => $t->textField(["email", "type" => "search"]),
    'hiddenField / fileField' => fn() => $t->hiddenField(["h", "v"]) . $t->fileField(["f"]),
    'submitButton(["save", "Save"])' => fn() => $t->submitButton(["save", "Save"]),
    'input("color", ["c"])' => fn() => $t->input("color", ["c"]),
    'button(["save", "Save"])' => fn() => $t->button(["save", "Save"]),
    'button(["cancel", "<b>Cancel</b>", "type" => "button"])' => fn() => $t->button(["cancel", "<b>Cancel</b>", "type" => "button"]),
    'button([])' => fn() => $t->button([]),
    'textArea(["body", "Hello"])' => fn() => $t->textArea(["body", "Hello"]),
    'form(["posts/save"])' => fn() => $t->form(["posts/save"]),
    'form([])' => fn() => $t->form([]),
    'form(["action" => false])' => fn() => $t->form(["action" => false]),
    'form(["a", "action" => "b"])' => fn() => $t->form(["a", "action" => "b"]),
    'form(["/search", "local" => false, "method" => "get"])' => fn() => $t->form(["/search", "local" => false, "method" => "get"]),
    'form(["x", "local" => null])' => fn() => $t->form(["x", "local" => null]),
    'endForm()' => fn() => $t->endForm(),
    'img(["img/logo.png", "Logo"])' => fn() => $t->img(["img/logo.png", "Logo"]),
    'image(["img/logo.png", "Logo"])' => fn() => $t->image(["img/logo.png", "Logo"]),
    'img(["/static/x.png", "local" => false])' => fn() => $t->img(["/static/x.png", "local" => false]),
    'img([])' => fn() => $t->img([]),
    'a(["posts/list", "Posts", "All posts"])' => fn() => $t->a(["posts/list", "Posts", "All posts"]),
    'linkTo(["posts", "Next", "query" => ["page" => 2]])' => fn() => $t->linkTo(["posts", "Next", "query" => ["page" => 2]]),
    'a(["#top", "Top"])' => fn() => $t->a(["#top", "Top"]),
    'a(["mailto:desk", "Write", "local" => false])' => fn() => $t->a(["mailto:desk", "Write", "local" => false]),
    'a(["mailto:desk", "Write"])' => fn() => $t->a(["mailto:desk", "Write"]),
    'a(["posts", "Posts", "local" => false])' => fn() => $t->a(["posts", "Posts", "local" => false]),
    'a(["text" => "Home"])' => fn() => $t->a(["text" => "Home"]),
    'a([false, "Here"]) with _url' => function () use ($t) { $_GET["_url"] = "/now"; $r = $t->a([false, "Here"]); $_GET = []; return $r; },
    'a(["q\"<", "x", "title" => "<t>"])' => fn() => $t->a(["q\"<", "x", "title" => "<t>"]),
    'link(["css/app.css"])' => fn() => $t->link(["css/app.css"]),
    'link(["//cdn/x.css", "local" => false, "rel" => "preload"])' => fn() => $t->link(["//cdn/x.css", "local" => false, "rel" => "preload"]),
    'script(["js/app.js"])' => fn() => $t->script(["js/app.js"]),
    'script(["content" => "var a = 1;"])' => fn() => $t->script(["content" => "var a = 1;"]),
    'script(["src" => "", "content" => "x"])' => fn() => $t->script(["src" => "", "content" => "x"]),
    'style(["p{margin:0}"])' => fn() => $t->style(["p{margin:0}"]),
    'style(["content" => "b{}", "media" => "print"])' => fn() => $t->style(["content" => "b{}", "media" => "print"]),
    'meta(["A page", "description"])' => fn() => $t->meta(["A page", "description"]),
    'meta(["charset" => "utf-8"])' => fn() => $t->meta(["charset" => "utf-8"]),
];
foreach ($cases as $label => $f) echo $label, "\n  ", json_encode($f(), JSON_UNESCAPED_SLASHES), "\n";

echo "-- base and static URIs, XHTML\n";
$di->get("url")->setBaseUri("/app/")->setStaticUri("https://static.example/");
$t->setDocType(Qon\Tag::XHTML5);
echo $t->form(["save"]), $t->a(["list", "List"]), $t->img(["i.png"]), $t->link(["c.css"]), $t->script(["j.js"]),
    $t->meta(["x", "y"]), $t->textField(["q"]), "\n";

echo "-- the caller's array stays as it was\n";
$p = ["posts", "P", "local" => true];
foreach (["a", "img", "link", "script", "form"] as $m) $t->$m($p);
echo json_encode($p), "\n";

echo "-- failures\n";
$bare = (new ReflectionClass(Qon\Tag::class))->newInstanceWithoutConstructor();
$bare->setEscape(false);
foreach (["form", "a", "img", "link", "script"] as $m) {
    try { $bare->$m(["x"]); } catch (RuntimeException $e) { echo "$m: ", $e->getMessage(), "\n"; }
}
try { $t->img(["src" => ["x"]]); } catch (TypeError $e) { echo $e->getMessage(), "\n"; }
$di->set("url", null);
$di->setDefaults(["url" => null]);
foreach (["form" => "rel", "a" => "rel", "img" => "href", "link" => "href", "script" => "href"] as $m => $_) {
    try { $t->$m(["x"]); } catch (RuntimeException $e) { echo "$m: ", $e->getMessage(), "\n"; }
}
echo $t->script(["content" => "ok"]);   // nothing to resolve
try { $t->textField("x"); } catch (TypeError $e) { echo $e->getMessage(), "\n"; }
try { $t->input("text"); } catch (ArgumentCountError $e) { echo $e->getMessage(), "\n"; }
?>
--EXPECT--
textField(["email"])
  "<input type=\"text\" id=\"email\" name=\"email\">"
textField(["email", "joe"])
  "<input type=\"text\" id=\"email\" name=\"email\" value=\"joe\">"
textField(["email", "type" => "search"])
  "<input type=\"search\" id=\"email\" name=\"email\">"
hiddenField / fileField
  "<input type=\"hidden\" id=\"h\" name=\"h\" value=\"v\"><input type=\"file\" id=\"f\" name=\"f\">"
submitButton(["save", "Save"])
  "<input type=\"submit\" id=\"save\" name=\"save\" value=\"Save\">"
input("color", ["c"])
  "<input type=\"color\" id=\"c\" name=\"c\">"
button(["save", "Save"])
  "<button type=\"submit\" id=\"save\" name=\"save\">Save</button>"
button(["cancel", "<b>Cancel</b>", "type" => "button"])
  "<button type=\"button\" id=\"cancel\" name=\"cancel\"><b>Cancel</b></button>"
button([])
  "<button type=\"submit\"></button>"
textArea(["body", "Hello"])
  "<textarea id=\"body\" name=\"body\">Hello</textarea>"
form(["posts/save"])
  "<form action=\"/posts/save\" method=\"post\">"
form([])
  "<form action=\"/\" method=\"post\">"
form(["action" => false])
  "<form method=\"post\">"
form(["a", "action" => "b"])
  "<form action=\"/b\" method=\"post\">"
form(["/search", "local" => false, "method" => "get"])
  "<form action=\"/search\" method=\"get\">"
form(["x", "local" => null])
  "<form action=\"x\" method=\"post\">"
endForm()
  "</form>\n"
img(["img/logo.png", "Logo"])
  "<img src=\"/img/logo.png\" alt=\"Logo\">"
image(["img/logo.png", "Logo"])
  "<img src=\"/img/logo.png\" alt=\"Logo\">"
img(["/static/x.png", "local" => false])
  "<img src=\"/static/x.png\">"
img([])
  "<img src=\"/\">"
a(["posts/list", "Posts", "All posts"])
  "<a href=\"/posts/list\" title=\"All posts\">Posts</a>"
linkTo(["posts", "Next", "query" => ["page" => 2]])
  "<a href=\"/posts?page=2\">Next</a>"
a(["#top", "Top"])
  "<a href=\"#top\">Top</a>"
a(["mailto:desk", "Write", "local" => false])
  "<a href=\"mailto:desk\">Write</a>"
a(["mailto:desk", "Write"])
  "<a href=\"/mailto:desk\">Write</a>"
a(["posts", "Posts", "local" => false])
  "<a href=\"/posts\">Posts</a>"
a(["text" => "Home"])
  "<a href=\"/\">Home</a>"
a([false, "Here"]) with _url
  "<a href=\"/now\">Here</a>"
a(["q\"<", "x", "title" => "<t>"])
  "<a href=\"/q&quot;&lt;\" title=\"&lt;t&gt;\">x</a>"
link(["css/app.css"])
  "<link rel=\"stylesheet\" type=\"text/css\" href=\"/css/app.css\">\n"
link(["//cdn/x.css", "local" => false, "rel" => "preload"])
  "<link rel=\"preload\" type=\"text/css\" href=\"//cdn/x.css\">\n"
script(["js/app.js"])
  "<script type=\"text/javascript\" src=\"/js/app.js\"></script>\n"
script(["content" => "var a = 1;"])
  "<script type=\"text/javascript\">var a = 1;</script>\n"
script(["src" => "", "content" => "x"])
  "<script type=\"text/javascript\" src=\"\">x</script>\n"
style(["p{margin:0}"])
  "<style type=\"text/css\">\np{margin:0}\n</style>\n"
style(["content" => "b{}", "media" => "print"])
  "<style type=\"text/css\" media=\"print\">\nb{}\n</style>\n"
meta(["A page", "description"])
  "<meta name=\"description\" content=\"A page\">\n"
meta(["charset" => "utf-8"])
  "<meta charset=\"utf-8\">\n"
-- base and static URIs, XHTML
<form action="/app/save" method="post"><a href="/app/list">List</a><img src="https://static.example/i.png" /><link rel="stylesheet" type="text/css" href="https://static.example/c.css" />
<script type="text/javascript" src="https://static.example/j.js"></script>
<meta name="y" content="x" />
<input type="text" id="q" name="q" />
-- the caller's array stays as it was
{"0":"posts","1":"P","local":true}
-- failures
form: Trying to call method get on a non-object
a: Trying to call method get on a non-object
img: Trying to call method get on a non-object
link: Trying to call method get on a non-object
script: Trying to call method get on a non-object
Qon\Mvc\Url::href(): Argument #1 ($uri) must be of type ?string, array given
form: Trying to call method rel on a non-object
a: Trying to call method rel on a non-object
img: Trying to call method href on a non-object
link: Trying to call method href on a non-object
script: Trying to call method href on a non-object
<script type="text/javascript">ok</script>
Qon\Tag::textField(): Argument #1 ($parameters) must be of type array, string given
Qon\Tag::input() expects exactly 2 arguments, 1 given
