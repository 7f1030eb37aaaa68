--TEST--
Qon\Mvc\FastRouter as the application's router through Qon\Mvc\App::handle: placeholders, optional segments, silent 404/405, HEAD, UTF-8, the route cache across processes
--INI--
; the memory check cannot follow PCRE's JIT code
pcre.jit=0
--FILE--
<?php
require __DIR__ . "/../../include/child.inc";
$dir = sys_get_temp_dir() . "/qon-fastrouter-app-" . md5(__DIR__);
require __DIR__ . "/cache_clean.inc";
mkdir($dir);
$front = realpath(__DIR__ . "/../../include/webroad/public/fast.php");
// One request through the fixture's front script; the response is shown
// with the status it was given.
$request = function (string $method, string $uri, string $routeCache) use ($front) {
    $_SERVER["REQUEST_METHOD"] = $method;
    $_SERVER["REQUEST_URI"] = $uri;
    ob_start();
    include $front;
    $body = ob_get_clean();
    echo "$method $uri: ", $di->get("response")->getStatus(), " ", strtr($body, ["\n" => ""]), "\n";
};
$cache = "$dir/routes.php";
$files = fn() => implode(" ", array_diff(scandir($dir), [".", ".."]));

echo "-- the first request builds the routes and writes the cache; the next ones read it\n";
$requests = [
    ["GET", "/users/42"], ["GET", "/"], ["GET", "/users/abc"], ["GET", "/hello/J%C3%BCrgen"],
    ["GET", "/archive/2024"], ["GET", "/archive/2024/05"], ["GET", "/archive/2024/05/17"],
    ["GET", "/archive/2024/5"], ["GET", "/archive/2024/05/17/x"], ["GET", "/archive/2024/"],
    ["POST", "/archive/2024"], ["HEAD", "/archive/2024/05"], ["GET", "/submit"], ["POST", "/submit"],
    ["GET", "/gr%C3%BC%C3%9Fe/J%C3%BCrgen"], ["GET", "/gr%C3%BCsse/x"], ["GET", "/GR%C3%9C%C3%9FE/x"],
    ["GET", "/nowhere"], ["GET", "/missing-action"], ["GET", "/ghost"],
];
foreach ($requests as $i => [$method, $uri]) {
    $request($method, $uri, $cache);
    if ($i == 0) echo "   cache: ", $files(), ", ", substr(file_get_contents($cache), 0, 19), "\n";
}

echo "-- another process answers from the file, not from its table\n";
$code = function (array $requests) use ($front, $cache) {
    return '$front = ' . var_export($front, true) . ";\n"
         . 'foreach (' . var_export($requests, true) . ' as [$method, $uri]) {
    $_SERVER["REQUEST_METHOD"] = $method;
    $_SERVER["REQUEST_URI"] = $uri;
    $routeCache = ' . var_export($cache, true) . ';
    ob_start();
    include $front;
    $body = ob_get_clean();
    echo "$method $uri: ", $di->get("response")->getStatus(), " ", strtr($body, ["\n" => ""]), "\n";
}';
};
show_child("the cache as written", $code([["GET", "/users/43"], ["GET", "/archive/1999/12"], ["POST", "/users/43"]]));
// A cache holding other route data: the process follows it.
$c = new Qon\Mvc\Route\Collector;
$c->addRoute("GET", "/cached/{name}", ["controller" => "hello", "action" => "say"]);
file_put_contents($cache, "<?php return " . var_export($c->getData(), true) . ";");
show_child("a cache with one route", $code([["GET", "/cached/file"], ["GET", "/users/43"]]));

echo "-- a cache that holds no route data is an error page; once removed, the next request writes it anew\n";
file_put_contents($cache, "<?php return [['GET' => 'x'], []];");
[$out, $status] = run_child($code([["GET", "/users/43"]]));
echo "status $status: ", str_replace($dir, "DIR", $out), "\n";
unlink($cache);
show_child("no cache", $code([["GET", "/users/44"]]));
echo $files(), "\n";
// The file written by that process holds the whole table again.
$request("GET", "/cached/file", $cache);
$request("GET", "/users/45", $cache);
?>
--CLEAN--
<?php
$dir = sys_get_temp_dir() . "/qon-fastrouter-app-" . md5(__DIR__);
require __DIR__ . "/cache_clean.inc";
?>
--EXPECT--
-- the first request builds the routes and writes the cache; the next ones read it
GET /users/42: 200 <html><title>User</title><body><p>User #42</p></body></html>
   cache: routes.php, <?php return array 
GET /: 200 <html><title>Home</title><body><h1>Welcome</h1></body></html>
GET /users/abc: 404 Not Found
GET /hello/Jürgen: 200 Hello, Jürgen!
GET /archive/2024: 200 <html><title>Archive</title><body><p>Archive 2024 / all / all</p></body></html>
GET /archive/2024/05: 200 <html><title>Archive</title><body><p>Archive 2024 / 05 / all</p></body></html>
GET /archive/2024/05/17: 200 <html><title>Archive</title><body><p>Archive 2024 / 05 / 17</p></body></html>
GET /archive/2024/5: 404 Not Found
GET /archive/2024/05/17/x: 404 Not Found
GET /archive/2024/: 404 Not Found
POST /archive/2024: 405 Method Not Allowed
HEAD /archive/2024/05: 200 <html><title>Archive</title><body><p>Archive 2024 / 05 / all</p></body></html>
GET /submit: 405 Method Not Allowed
POST /submit: 200 submitted
GET /grüße/Jürgen: 200 Hello, Jürgen!
GET /grüsse/x: 404 Not Found
GET /GRÜßE/x: 404 Not Found
GET /nowhere: 404 Not Found
GET /missing-action: 404 Not Found
GET /ghost: 404 Not Found
-- another process answers from the file, not from its table
== the cache as written (status 0)
GET /users/43: 200 <html><title>User</title><body><p>User #43</p></body></html>
GET /archive/1999/12: 200 <html><title>Archive</title><body><p>Archive 1999 / 12 / all</p></body></html>
POST /users/43: 200 <html><title>User</title><body><p>User #43</p></body></html>

== a cache with one route (status 0)
GET /cached/file: 200 Hello, file!
GET /users/43: 404 Not Found

-- a cache that holds no route data is an error page; once removed, the next request writes it anew
status 1: Error page: The route cache &#039;DIR/routes.php&#039; does not hold route data
== no cache (status 0)
GET /users/44: 200 <html><title>User</title><body><p>User #44</p></body></html>

routes.php
GET /cached/file: 404 Not Found
GET /users/45: 200 <html><title>User</title><body><p>User #45</p></body></html>