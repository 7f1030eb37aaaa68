--TEST--
Qon\Http\Request: method predicates, the AJAX marker and the client address over server tables
--FILE--
<?php
function request(array $server) { $_SERVER = $server; return new Qon\Http\Request; }

echo "-- command line: no request method\n";
unset($_SERVER["REQUEST_METHOD"], $_SERVER["REMOTE_ADDR"]);
$r = new Qon\Http\Request;
var_dump($r->getMethod(), $r->getUserAgent(), $r->getHTTPReferer(), $r->getClientAddress(), $r->getClientAddress(true), $r->isAjax());

echo "-- predicates\n";
$predicates = ["isPost", "isGet", "isPut", "isPatch", "isHead", "isDelete", "isOptions"];
foreach (["POST", "GET", "PUT", "PATCH", "HEAD", "DELETE", "OPTIONS", "post", "GET ", "", "PROPFIND"] as $method) {
    $r = request(["REQUEST_METHOD" => $method]);
    $true = array_filter($predicates, fn($p) => $r->$p());
    echo str_pad(json_encode($method), 11), implode(",", $true) ?: "-", "\n";
}

echo "-- ajax marker\n";
foreach (["XMLHttpRequest", "xmlhttprequest", "XMLHttpRequest ", null] as $marker) {
    var_dump(request(["HTTP_X_REQUESTED_WITH" => $marker])->isAjax());
}

echo "-- client address: trusted headers / REMOTE_ADDR only\n";
$tables = [
    ["HTTP_CLIENT_IP" => "10.0.0.1", "HTTP_X_FORWARDED_FOR" => "10.0.0.2", "REMOTE_ADDR" => "192.0.2.9"],
    ["HTTP_CLIENT_IP" => "bogus", "HTTP_X_FORWARDED_FOR" => "2001:db8::1", "REMOTE_ADDR" => "192.0.2.9"],
    ["HTTP_X_FORWARDED_FOR" => "10.0.0.2, 10.0.0.3", "REMOTE_ADDR" => "192.0.2.9"],
    ["HTTP_CLIENT_IP" => "10.0.0.1"],
    [],
];
foreach ($tables as $server) {
    $r = request($server);
    echo json_encode($r->getClientAddress(true)), " / ", json_encode($r->getClientAddress()), "\n";
}

echo "-- non-string server entries\n";
$r = request(["REQUEST_METHOD" => 5, "HTTP_USER_AGENT" => null, "REMOTE_ADDR" => ["x"]]);
var_dump($r->getMethod(), $r->getUserAgent());
try { $r->getClientAddress(); } catch (TypeError $e) { echo $e->getMessage(), "\n"; }
?>
--EXPECT--
-- command line: no request method
string(0) ""
string(0) ""
string(0) ""
NULL
NULL
bool(false)
-- predicates
"POST"     isPost
"GET"      isGet
"PUT"      isPut
"PATCH"    isPatch
"HEAD"     isHead
"DELETE"   isDelete
"OPTIONS"  isOptions
"post"     -
"GET "     -
""         -
"PROPFIND" -
-- ajax marker
bool(true)
bool(false)
bool(false)
bool(false)
-- client address: trusted headers / REMOTE_ADDR only
"10.0.0.1" / "192.0.2.9"
"2001:db8::1" / "192.0.2.9"
"192.0.2.9" / "192.0.2.9"
"10.0.0.1" / null
null / null
-- non-string server entries
string(1) "5"
string(0) ""
Qon\Http\Request::getClientAddress(): Return value must be of type ?string, array returned
