--TEST--
Qon\Mvc\Route\Dispatcher\GroupCount: the look at a URI's start before PCRE never drops a chunk that PCRE would match (prefixes that start one another, prefixes in any order, generated tables)
--FILE--
<?php
// What dispatchVariableRoute answers, written with preg_match.
function reference(array $chunks, string $uri): array {
    foreach ($chunks as $chunk) {
        if (preg_match($chunk["regex"], $uri, $m)) {
            [$handler, $names] = $chunk["routeMap"][count($m)];
            $vars = [];
            $i = 0;
            foreach ($names as $name) $vars[$name] = $m[++$i];
            return [1, $handler, $vars];
        }
    }
    return [0];
}
$tables = [
    "overlapping" => [
        ["regex" => "~^(?|/ab([^/]+)|/a(\d+)()|/abc/(x)()())$~", "routeMap" => [2 => ["ab", ["p"]], 3 => ["a", ["p"]], 4 => ["abc", ["p"]]]],
        ["regex" => "~^(?|/zz(\d+)|/b/(x)()|/m(y)()())$~", "routeMap" => [2 => ["zz", ["p"]], 3 => ["b", ["p"]], 4 => ["m", ["p"]]]],
        ["regex" => "~^(?|/m(.*)|/(.*)())$~", "routeMap" => [2 => ["m-any", ["p"]], 3 => ["any", ["p"]]]],
    ],
];
$c = new Qon\Mvc\Route\Collector;
foreach (["/s1/", "/s10/", "/s2/", "/t/s", "/s", "/s1x/", "/sa/", "/s1/a/"] as $i => $p) $c->addRoute("GET", "$p{x}", "h$i");
for ($i = 0; $i < 25; $i++) $c->addRoute("GET", "/n$i/{id:\d+}", "n$i");
$tables["generated"] = $c->getData()[1]["GET"];

$uris = ["", "/", "/a", "/a1", "/ab", "/abx", "/abc/x", "/abc/y", "/b/x", "/b/", "/m", "/my", "/zz1", "/zz", "/z",
         "/s1/q", "/s10/q", "/s1/a/q", "/s2/q", "/s3/q", "/sq", "/s1xq", "/s1x/q", "/sa/q", "/t/sq", "/n0/1", "/n24/7",
         "/n2/x", "/n19/3", "/n9"];
foreach ($tables as $label => $chunks) {
    $d = new Qon\Mvc\Route\Dispatcher\GroupCount([[], ["GET" => $chunks]]);
    $wrong = [];
    // Twice: the second time the expressions are compiled and screened.
    for ($round = 0; $round < 2; $round++) {
        foreach ($uris as $uri) {
            if ($d->dispatch("GET", $uri) !== reference($chunks, $uri)) $wrong[] = $uri;
        }
    }
    echo "$label: ", $wrong ? "differs for " . implode(", ", array_unique($wrong)) : "same answers", "\n";
}
echo json_encode((new Qon\Mvc\Route\Dispatcher\GroupCount([[], ["GET" => $tables["overlapping"]]]))->dispatch("GET", "/abc/x")), "\n";
?>
--EXPECT--
overlapping: same answers
generated: same answers
[1,"abc",{"p":"x"}]
