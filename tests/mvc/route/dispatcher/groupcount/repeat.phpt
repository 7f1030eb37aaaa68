--TEST--
Qon\Mvc\Route\Dispatcher\GroupCount: dispatching the same route data again and again gives the answers of the first time (one prefix in several chunks, route data changed between dispatches, a pattern that does not compile, objects in the data)
--FILE--
<?php
function reference(array $chunks, string $uri): array {
    foreach ($chunks as $chunk) {
        if (@preg_match($chunk["regex"], $uri, $m)) {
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
    // "/x" starts alternatives of the first two chunks: the first one's
    // fails for "/x/7", the second one's takes it.
    "shared prefix" => [
        ["regex" => "~^(?|/x/([a-z]+)|/y/(\d+)())$~", "routeMap" => [2 => ["x-word", ["w"]], 3 => ["y", ["n"]]]],
        ["regex" => "~^(?|/x/(\d+)|/z/(\d+)())$~", "routeMap" => [2 => ["x-number", ["n"]], 3 => ["z", ["n"]]]],
        ["regex" => "~^(?|/w/(.+))$~", "routeMap" => [2 => ["w", ["rest"]]]],
    ],
    "object handler" => [
        ["regex" => "~^(?|/o/(\d+))$~", "routeMap" => [2 => [new ArrayObject([1]), ["n"]]]],
    ],
];
$uris = ["/x/abc", "/x/7", "/x/", "/y/1", "/z/2", "/z/b", "/w/a/b", "/v", "", "/o/5"];
foreach ($tables as $label => $chunks) {
    $d = new Qon\Mvc\Route\Dispatcher\GroupCount([[], ["GET" => $chunks]]);
    $wrong = [];
    for ($round = 0; $round < 4; $round++) {
        foreach ($uris as $uri) {
            if ($d->dispatch("GET", $uri) != reference($chunks, $uri)) $wrong[] = $uri;
        }
    }
    echo "$label: ", $wrong ? "differs for " . implode(", ", array_unique($wrong)) : "same answers", "\n";
}

// The data changed between dispatches: each dispatch sees the data as it is.
$data = [[], ["GET" => $tables["shared prefix"]]];
$d = new Qon\Mvc\Route\Dispatcher\GroupCount($data);
for ($i = 0; $i < 3; $i++) $d->dispatch("GET", "/x/7");
$data[1]["GET"][1]["routeMap"][2] = ["changed", ["n"]];
$data[1]["GET"][0]["regex"] = "~^(?|/q/(\d+)|/y/(\d+)())$~";
$d->setData($data);
for ($i = 0; $i < 3; $i++) echo json_encode($d->dispatch("GET", "/x/7")), json_encode($d->dispatch("GET", "/q/1")), "\n";

// A pattern that does not compile warns on every dispatch that reaches it.
$bad = [[], ["GET" => [["regex" => "~^(?|/a/(\d+)|/b/(\d+)()$~", "routeMap" => []], ["regex" => "~^(?|/c/(\d+))$~", "routeMap" => [2 => ["c", ["n"]]]]]]];
$d = new Qon\Mvc\Route\Dispatcher\GroupCount($bad);
$warnings = 0;
set_error_handler(function () use (&$warnings) { $warnings++; return true; });
for ($i = 0; $i < 4; $i++) echo json_encode($d->dispatch("GET", "/c/3")), " ";
echo "\nwarnings: $warnings\n";
?>
--EXPECT--
shared prefix: same answers
object handler: same answers
[1,"changed",{"n":"7"}][1,"x-word",{"w":"1"}]
[1,"changed",{"n":"7"}][1,"x-word",{"w":"1"}]
[1,"changed",{"n":"7"}][1,"x-word",{"w":"1"}]
[1,"c",{"n":"3"}] [1,"c",{"n":"3"}] [1,"c",{"n":"3"}] [1,"c",{"n":"3"}] 
warnings: 4
