--TEST--
Request: superglobals PHP makes just in time are made when a request object first reads them, in a script that never names them, and later requests objects see what the script wrote since
--FILE--
<?php
$first = new Qon\Http\Request;
var_dump(is_int($first->getServer("REQUEST_TIME")), $first->getServer("X_QON"));
$GLOBALS[implode("", ["_", "SERVER"])]["X_QON"] = "written";
$GLOBALS[implode("", ["_", "GET"])]["q"] = "1";
$second = new Qon\Http\Request;
var_dump($second->getServer("X_QON"), $second->getQuery("q"), $first->getServer("X_QON"));
?>
--EXPECT--
bool(true)
NULL
string(7) "written"
string(1) "1"
NULL
