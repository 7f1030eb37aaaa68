--TEST--
Qon\Pagination: minimal, basic and floating pagers in query and path form, with classes and translated titles
--INI--
pcre.jit=0
--FILE--
<?php
$di = new Qon\Di;
$_GET = [];
$pager = fn($options) => (new Qon\Pagination($options))->calculate();
$show = fn($html) => print(($html === null ? "NULL" : str_replace("</li>", "</li>\n  ", $html)) . "\n");

echo "-- the three pagers\n";
$p = $pager(["data" => range(1, 25), "page" => 2]);
$show($p->minimal("posts"));
$show($p->basic("posts", ["class" => "pager", "id" => "p"]));
$show($p->floating("posts"));

echo "-- path form, hash, classes, no rows\n";
$p->merge(["query" => false, "hash" => "#list", "liClass" => "page-item", "spanClass" => "page-link", "aClass" => "a<"]);
$show($p->minimal("posts"));
$empty = $pager(["data" => []]);
$show($empty->minimal("posts"));
$show($empty->basic("posts"));
$empty->set("query", 0);
$show($empty->basic("posts"));
$_GET = ["_url" => "/now"];
$show($empty->basic(false));
$_GET = [];
$never = new Qon\Pagination([]);
$show($never->basic());
var_dump($never->floating(), $empty->floating(), $pager(["total" => 10, "limit" => 10])->floating());

echo "-- beyond the last page\n";
$show($pager(["data" => range(1, 25), "page" => 5])->basic("posts"));

echo "-- floating windows\n";
$windows = [[10, 5, 0, 2], [10, 5, 1, 2], [10, 1, 0, 2], [10, 10, 0, 2], [10, 3, 0, 2], [100, 50, 2, 2], [2, 1, 0, 2], [10, 12, 0, 2]];
foreach ($windows as [$pages, $current, $out, $in]) {
    $html = $pager(["total" => $pages, "limit" => 1, "page" => $current])->floating("p", [], $out, $in);
    preg_match_all('/<li[^>]*>(?:<a href="[^"?]*(?:\?page=(\d+))?">|<span>)([^<]*)</', $html, $m, PREG_SET_ORDER);
    $entries = array_map(fn($e) => ($e[1] ?: ($e[2] === "&hellip;" || !ctype_digit($e[2]) ? "1" : $e[2])) . ($e[2] === "&hellip;" ? "…" : ""), array_slice($m, 2, -2));
    echo "$pages/$current/$out/$in: ", implode(" ", $entries), "\n";
}

echo "-- the request's query parameters are copied, not changed\n";
$_GET = ["q" => "x y", "page" => "2", "sort" => "a"];
$di->set("request", new Qon\Http\Request);
$p = $pager(["data" => range(1, 25), "page" => 2]);
$show($p->minimal("search"));
echo json_encode($di->get("request")->getQuery()->all()), "\n";
$p->set("query", false);
$show($p->minimal("search"));

echo "-- translated titles\n";
$_GET = [];
$di->set("request", new Qon\Http\Request);
class Echoing { function translate($str, $values = null) { return $values ? vsprintf($str, $values) : $str; } }
$di->set("i18n", new Echoing);
$p = $pager(["data" => range(1, 25), "page" => 2, "liClass" => "page-item", "aClass" => "page-link"]);
$show($p->basic("posts"));

echo "-- prepareButton\n";
$rp = new ReflectionMethod($p, "prepareButton");
foreach ([["first", null, false, "ignored"], [3, null, false, 0], [3, null, false, "0"], [3, null, false, "three"], ["other", "u", true]] as $args) {
    echo $rp->invoke($p, ...$args), "\n";
}

echo "-- failures\n";
foreach ([true, new stdClass] as $i18n) {
    new Qon\Di(["i18n" => $i18n]);
    try { $pager(["data" => range(1, 25), "page" => 2])->minimal("posts"); } catch (RuntimeException $e) { echo $e->getMessage(), "\n"; }
}
$bare = (new ReflectionClass(Qon\Pagination::class))->newInstanceWithoutConstructor();
$bare->merge(["pages" => 3, "current" => 1, "previous" => 1, "next" => 2, "first" => 1, "last" => 3]);
try { $bare->minimal(); } catch (RuntimeException $e) { echo $e->getMessage(), "\n"; }
?>
--EXPECT--
-- the three pagers
<ul class="pagination"><li><a href="/posts">&lsaquo;</a></li>
  <li><a href="/posts">1</a></li>
  <li class="active"><span>2</span></li>
  <li><a href="/posts?page=3">3</a></li>
  <li><a href="/posts?page=3">&rsaquo;</a></li>
  </ul>

<ul id="p" class="pager"><li><a href="/posts">&laquo;</a></li>
  <li><a href="/posts">&lsaquo;</a></li>
  <li><a href="/posts">1</a></li>
  <li class="active"><span>2</span></li>
  <li><a href="/posts?page=3">3</a></li>
  <li><a href="/posts?page=3">&rsaquo;</a></li>
  <li><a href="/posts?page=3">&raquo;</a></li>
  </ul>

<ul class="pagination"><li><a href="/posts">&laquo;</a></li>
  <li><a href="/posts">&lsaquo;</a></li>
  <li><a href="/posts">1</a></li>
  <li class="active"><span>2</span></li>
  <li><a href="/posts?page=3">3</a></li>
  <li><a href="/posts?page=3">&rsaquo;</a></li>
  <li><a href="/posts?page=3">&raquo;</a></li>
  </ul>

-- path form, hash, classes, no rows
<ul class="pagination"><li class="page-item"><a href="/posts/1#list" class="a&lt;">&lsaquo;</a></li>
  <li class="page-item"><a href="/posts/1#list" class="a&lt;">1</a></li>
  <li class="active page-item"><span class="page-link">2</span></li>
  <li class="page-item"><a href="/posts/3#list" class="a&lt;">3</a></li>
  <li class="page-item"><a href="/posts/3#list" class="a&lt;">&rsaquo;</a></li>
  </ul>

<ul class="pagination"><li class="disabled"><span>&lsaquo;</span></li>
  <li class="disabled"><span>&rsaquo;</span></li>
  </ul>

<ul class="pagination"><li class="disabled"><span>&laquo;</span></li>
  <li class="disabled"><span>&lsaquo;</span></li>
  <li class="disabled"><span>&rsaquo;</span></li>
  <li><a href="/posts">&raquo;</a></li>
  </ul>

<ul class="pagination"><li class="disabled"><span>&laquo;</span></li>
  <li class="disabled"><span>&lsaquo;</span></li>
  <li class="disabled"><span>&rsaquo;</span></li>
  <li><a href="/posts/0">&raquo;</a></li>
  </ul>

<ul class="pagination"><li class="disabled"><span>&laquo;</span></li>
  <li class="disabled"><span>&lsaquo;</span></li>
  <li class="disabled"><span>&rsaquo;</span></li>
  <li><a href="/now/0">&raquo;</a></li>
  </ul>

<ul class="pagination"><li class="disabled"><span>&laquo;</span></li>
  <li class="disabled"><span>&lsaquo;</span></li>
  <li class="disabled"><span>&rsaquo;</span></li>
  <li class="disabled"><span>&raquo;</span></li>
  </ul>

NULL
NULL
NULL
-- beyond the last page
<ul class="pagination"><li><a href="/posts">&laquo;</a></li>
  <li><a href="/posts?page=4">&lsaquo;</a></li>
  <li><a href="/posts">1</a></li>
  <li><a href="/posts?page=2">2</a></li>
  <li><a href="/posts?page=3">3</a></li>
  <li class="disabled"><span>&rsaquo;</span></li>
  <li><a href="/posts?page=3">&raquo;</a></li>
  </ul>

-- floating windows
10/5/0/2: 1… 3 4 5 6 7 9…
10/5/1/2: 1 2… 3 4 5 6 7 8… 10
10/1/0/2: 1 2 3 7…
10/10/0/2: 4… 8 9 10
10/3/0/2: 1 2 3 4 5 8…
100/50/2/2: 1 2 25… 48 49 50 51 52 75… 99 100
2/1/0/2: 1 2
10/12/0/2: 5… 10
-- the request's query parameters are copied, not changed
<ul class="pagination"><li><a href="/search?q=x+y&amp;sort=a">&lsaquo;</a></li>
  <li><a href="/search?q=x+y&amp;sort=a">1</a></li>
  <li class="active"><span>2</span></li>
  <li><a href="/search?q=x+y&amp;page=3&amp;sort=a">3</a></li>
  <li><a href="/search?q=x+y&amp;page=3&amp;sort=a">&rsaquo;</a></li>
  </ul>

{"q":"x y","page":"2","sort":"a"}
<ul class="pagination"><li><a href="/search/1?q=x+y&amp;page=2&amp;sort=a">&lsaquo;</a></li>
  <li><a href="/search/1?q=x+y&amp;page=2&amp;sort=a">1</a></li>
  <li class="active"><span>2</span></li>
  <li><a href="/search/3?q=x+y&amp;page=2&amp;sort=a">3</a></li>
  <li><a href="/search/3?q=x+y&amp;page=2&amp;sort=a">&rsaquo;</a></li>
  </ul>

-- translated titles
<ul class="pagination"><li class="page-item"><a href="/posts" class="page-link" title="first">&laquo;</a></li>
  <li class="page-item"><a href="/posts" class="page-link" title="previous">&lsaquo;</a></li>
  <li class="page-item"><a href="/posts" class="page-link" title="page: 1">1</a></li>
  <li class="active page-item"><span>2</span></li>
  <li class="page-item"><a href="/posts?page=3" class="page-link" title="page: 3">3</a></li>
  <li class="page-item"><a href="/posts?page=3" class="page-link" title="next">&rsaquo;</a></li>
  <li class="page-item"><a href="/posts?page=3" class="page-link" title="last">&raquo;</a></li>
  </ul>

-- prepareButton
<li class="disabled page-item"><span>&laquo;</span></li>
<li class="active page-item"><span>3</span></li>
<li class="active page-item"><span>3</span></li>
<li class="active page-item"><span>three</span></li>
<li class="page-item"><a href="/u?page=other" class="page-link" title="page: 0">other</a></li>
-- failures
Trying to call method translate on a non-object
Call to undefined method stdClass::translate()
Trying to call method taghtml on a non-object
