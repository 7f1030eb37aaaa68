--TEST--
Qon\Http\Response::redirect: locations through the URL builder, no protocol-relative result, the session-kept counter and its limit
--FILE--
<?php
// Buffered, so that headers count as not sent yet and send() does its work.
ob_start();
try {
    (new Qon\Http\Response)->redirect("x");
} catch (RuntimeException $e) { echo $e->getMessage(), "\n"; }
try {
    (new Qon\Http\Response)->redirect("x", 302, true);
} catch (RuntimeException $e) { echo $e->getMessage(), "\n"; }

$di = new Qon\Di;
// Without a "session" entry nothing is counted and every redirect gets
// its Location.
echo "== locations\n";
$locations = ["", null, "?page=2", "#top", "post/list", "/post/list",
              "//evil.com/x", "/\\evil.com", "\\\\evil.com", "\t//evil.com", "///x", "/ok//path"];
foreach ($locations as $location) {
    $r = new Qon\Http\Response;
    var_dump($r->redirect($location) === $r);
    echo json_encode($location), " -> ", json_encode($r->getHeader("Location")), " ", $r->getStatus(), " ", $r->getRedirects(), "\n";
}
$r = new Qon\Http\Response("body");
$r->redirect("//other.example/path", 301, true);
echo json_encode($r->getHeader("Location")), " ", $r->getStatus(), " ", $r->getBody(), "\n";
$di->get("url")->setBaseUri("//cdn.example/");
echo json_encode((new Qon\Http\Response)->redirect("a")->getHeader("Location")), "\n";
$di->get("url")->setBaseUri("/app/");
echo json_encode((new Qon\Http\Response)->redirect("a", "307")->getHeader("Location")), "\n";
try { (new Qon\Http\Response)->redirect("a", "x"); } catch (TypeError $e) { echo get_class($e), "\n"; }

// setStatus is called by name.
class R extends Qon\Http\Response {
    public function setStatus($status) { echo "setStatus($status)\n"; return parent::setStatus($status); }
}
(new R)->redirect("a", 303);

echo "== counting\n";
$session = $di->get("session");
$r = new Qon\Http\Response;
for ($i = 1; $i <= 17; $i++) {
    $r->removeHeader("Location")->redirect("next");
    if ($i >= 15) echo "$i: redirects ", $r->getRedirects(), ", session ", $session->get("_redirects"), ", Location ", json_encode($r->getHeader("Location")), "\n";
}
var_dump($r->getRedirects() > $r->getLoops());
// Another response continues the same count.
$other = (new Qon\Http\Response)->redirect("again");
echo $other->getRedirects(), " ", json_encode($other->getHeader("Location")), "\n";
// A redirect status leaves the counter when sent; 308 and 200 remove it.
foreach ([302, 308] as $status) {
    (new Qon\Http\Response)->setStatus($status)->send();
    echo "after send() of $status: ", json_encode($session->get("_redirects")), "\n";
}
echo (new Qon\Http\Response)->redirect("a")->getRedirects(), "\n";
$off = (new Qon\Http\Response)->setLoops(0)->redirect("a");
echo "loops 0: ", $off->getRedirects(), " ", $session->get("_redirects"), " ", json_encode($off->getHeader("Location")), "\n";
$two = (new Qon\Http\Response)->setLoops("2");
$session->set("_redirects", "5");
echo "limit 2 from 5: ", $two->redirect("a")->getRedirects(), " ", json_encode($two->getHeader("Location")), "\n";
?>
--EXPECT--
Trying to call method get on a non-object
Trying to call method has on a non-object
== locations
bool(true)
"" -> "\/" 302 0
bool(true)
null -> "\/" 302 0
bool(true)
"?page=2" -> "?page=2" 302 0
bool(true)
"#top" -> "#top" 302 0
bool(true)
"post\/list" -> "\/post\/list" 302 0
bool(true)
"\/post\/list" -> "\/post\/list" 302 0
bool(true)
"\/\/evil.com\/x" -> "\/evil.com\/x" 302 0
bool(true)
"\/\\evil.com" -> "\/evil.com" 302 0
bool(true)
"\\\\evil.com" -> "\/evil.com" 302 0
bool(true)
"\t\/\/evil.com" -> "\/evil.com" 302 0
bool(true)
"\/\/\/x" -> "\/x" 302 0
bool(true)
"\/ok\/\/path" -> "\/ok\/\/path" 302 0
"\/\/other.example\/path" 301 body
"\/cdn.example\/a"
"\/app\/a"
TypeError
setStatus(303)
== counting
15: redirects 15, session 15, Location "\/app\/next"
16: redirects 16, session 16, Location "\/app\/next"
17: redirects 17, session 17, Location null
bool(true)
18 null
after send() of 302: 18
after send() of 308: null
1
loops 0: 0 1 "\/app\/a"
limit 2 from 5: 6 null
