--TEST--
Route: every route starts with its own ["action" => "index"] defaults and an empty regex map; a write to one route's (by its setters, a subclass or a match) leaves the others as they were
--FILE--
<?php
class Marked extends Qon\Mvc\Route {
    public function mark() { $this->defaults["marked"] = true; $this->regexMap[] = "x"; return $this; }
    public function map() { return $this->regexMap; }
}
$plain = new Qon\Mvc\Route("/a/{id}");
$marked = (new Marked("/b"))->mark();
$fresh = new Marked("/c");
$set = (new Qon\Mvc\Route("/d"))->setDefaults(["controller" => "d"]);
$matched = new Qon\Mvc\Route("/e/{id}");
$params = $matched->matches("/e/7", "GET");
foreach (compact("plain", "marked", "fresh", "set", "matched") as $name => $route) {
    echo $name, ": ", json_encode($route->getDefaults()), "\n";
}
echo "params: ", json_encode($params), "\n";
echo "maps: ", json_encode($marked->map()), " ", json_encode($fresh->map()), "\n";
?>
--EXPECT--
plain: {"action":"index"}
marked: {"action":"index","marked":true}
fresh: {"action":"index"}
set: {"controller":"d"}
matched: {"action":"index"}
params: {"action":"index","id":"7"}
maps: ["x"] []
