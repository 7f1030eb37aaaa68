--TEST--
Qon\Mvc\Router: thousands of routes (more than PCRE's cache holds) are walked in order without loss
--FILE--
<?php
$r = new Qon\Mvc\Router;
$rows = [];
for ($i = 0; $i < 5000; $i++) $rows["r$i"] = ["GET", "/section$i/{id}[/{page}]", ["id" => "\d+"], ["controller" => "c$i"]];
$r->setRoutes($rows);
$res = $r->handle("GET", "/section4999/12/3");
echo json_encode($res), " ", $r->getRouteName($r->getRoute()), "\n";
echo json_encode($r->handle("GET", "/section17/5")), "\n";
try { $r->handle("GET", "/section4999/x"); } catch (Qon\Exception $e) { echo $e->getMessage(), "\n"; }
try { $r->handle("POST", "/section3/1"); } catch (Qon\Exception $e) { echo $e->getMessage(), "\n"; }
echo $r->uri(["id" => 1, "controller" => "c4000"], "GET"), "\n";
?>
--EXPECT--
{"module":"default","handler":"c4999","action":"index","params":{"id":"12","page":"3"}} r4999
{"module":"default","handler":"c17","action":"index","params":{"id":"5"}}
Unable to find a route to match the URI: /section4999/x
Request method not supported by that resource: /section3/1
/section0/1
