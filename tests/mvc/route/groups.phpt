--TEST--
Qon\Mvc\Route::matches: the parameters are the named groups preg_match gives for the route's expression (unset, empty, nested, unnamed and shared-name groups)
--FILE--
<?php
use Qon\Mvc\Route;
class Seen extends Route { public function regex() { return $this->routeRegex; } }
// What matches must give: the defaults, then every named group that
// preg_match reports with non-empty text.
$expected = function (Seen $r, string $uri) {
    if (!preg_match($r->regex(), $uri, $m)) return null;
    $params = $r->getDefaults();
    foreach ($m as $k => $v) if (is_string($k) && $v !== "") $params[$k] = $v;
    return $params;
};
$cases = [
    ["/a[/{x}]/{y}", null, ["/a/1/2", "/a/2", "/a/"]],
    ["[/{c}[/{a}[/{id}]]]", ["c" => "\w+", "a" => "\w*"], ["", "/blog", "/blog/", "/blog/show/7"]],
    ["/n/{v}", ["v" => "(?<inner>\d+)(?:-(?<tail>[a-z]+))?|(\w+)"], ["/n/12", "/n/12-ab", "/n/zz"]],
    ["/d/{v}", ["v" => "(?J)(?<k>\d)x|(?<k>[a-z])y"], ["/d/1x", "/d/by"]],
    ["/e/{v}", ["v" => "(?J)(?<k>\d)(?<k>[a-z])?"], ["/e/1", "/e/1b"]],
    ["/k/{v}", ["v" => "a\K\w+"], ["/k/abc"]],
];
foreach ($cases as [$pattern, $map, $uris]) {
    $r = new Seen($pattern, $map);
    foreach ($uris as $uri) {
        $got = $r->matches($uri);
        // Asked twice: the second answer comes from what the first kept.
        $again = $r->matches($uri);
        $want = $expected($r, $uri);
        echo str_pad("$pattern $uri", 26), " ", json_encode($got), $got === $want && $again === $want ? "" : "  expected " . json_encode($want), "\n";
    }
}
?>
--EXPECT--
/a[/{x}]/{y} /a/1/2        {"action":"index","x":"1","y":"2"}
/a[/{x}]/{y} /a/2          {"action":"index","y":"2"}
/a[/{x}]/{y} /a/           null
[/{c}[/{a}[/{id}]]]        {"action":"index"}
[/{c}[/{a}[/{id}]]] /blog  {"action":"index","c":"blog"}
[/{c}[/{a}[/{id}]]] /blog/ {"action":"index","c":"blog"}
[/{c}[/{a}[/{id}]]] /blog/show/7 {"action":"index","c":"blog","a":"show","id":"7"}
/n/{v} /n/12               {"action":"index","v":"12","inner":"12"}
/n/{v} /n/12-ab            {"action":"index","v":"12-ab","inner":"12","tail":"ab"}
/n/{v} /n/zz               {"action":"index","v":"zz"}
/d/{v} /d/1x               {"action":"index","v":"1x","k":"1"}
/d/{v} /d/by               {"action":"index","v":"by","k":"b"}
/e/{v} /e/1                {"action":"index","v":"1","k":"1"}
/e/{v} /e/1b               {"action":"index","v":"1b","k":"b"}
/k/{v} /k/abc              {"action":"index","v":"abc"}