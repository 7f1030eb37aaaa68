--TEST--
Qon\Mvc\View\Engine\Glenk through the view: layout with content, partials, loops over model-like objects, filters on hostile text
--FILE--
<?php
require __DIR__ . "/../../../../include/views.inc";
$dir = view_tree([
    "layouts/index.glenk" => "<html>{{ partial('menu', ['active': 'posts']) }}<main>{{ content() }}</main></html>",
    "partials/menu.glenk" => "<nav>{% for i = 0; i < 2; i++ %}[{{ i }}{{ active == 'posts' and i is 1 ? '*' : '' }}]{% endfor %}</nav>",
    "index.glenk" => "{# a comment #}<h1>{{ title|e }}</h1>{% set n = 0 %}\n"
        . "<ul>{% foreach posts as post %}{% set n = n + 1 %}<li>{{ post.title|e }} ({{ post.getAuthor()|upper }}){% if post.tags is not null %}: {{ post.tags|csv(', ')|e }}{% endif %}</li>{% endforeach %}</ul>\n"
        . "{{ n }} {{ 'x'|capitalize }}",
]);
function csv(array $a, string $sep) { return implode($sep, $a); }
class Post {
    public function __construct(public string $title, private string $author, public ?array $tags = null) {}
    public function getAuthor() { return $this->author; }
}
$di = new Qon\Di;
$view = new Qon\Mvc\View;
$view->setViewsDir($dir);
$glenk = new Qon\Mvc\View\Engine\Glenk($view, null, ["compileDir" => $dir . "cache", "trimPath" => realpath($dir)]);
$view->setEngines([".glenk" => $glenk]);
$view->setVars([
    "title" => "<script>alert('x')</script> & co",
    "posts" => [new Post("First <b>", "ann"), new Post("Second", "bob", ["a&b", "<c>"])],
]);
$level = ob_get_level();
$view->setContent($view->render("index"));
echo $view->layout(), "\n";
var_dump(ob_get_level() === $level);
echo implode(",", array_map(fn($f) => substr($f, strlen($dir)), glob($dir . "cache/{,*/}*.phtml", GLOB_BRACE))), "\n";
?>
--EXPECT--
<html><nav>[0][1*]</nav><main><h1>&lt;script&gt;alert(&apos;x&apos;)&lt;/script&gt; &amp; co</h1><ul><li>First &lt;b&gt; (ANN)</li><li>Second (BOB): a&amp;b, &lt;c&gt;</li></ul>
2 X</main></html>
bool(true)
cache/index.phtml,cache/layouts/index.phtml,cache/partials/menu.phtml
