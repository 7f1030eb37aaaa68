<?php
// What a user writes instead of a framework: the same hello world as a
// plain PHP front script.  It reads the request's URI and method, matches
// them against a small route table, autoloads the controller class and
// calls its action.
spl_autoload_register(function (string $class) {
    if (strncmp($class, "Plain\\", 6) === 0) require dirname(__DIR__) . "/plain/" . substr($class, 6) . ".php";
});
$uri = strtok($_SERVER["REQUEST_URI"] ?? "/", "?");
$method = $_SERVER["REQUEST_METHOD"] ?? "GET";
$routes = [
    ["GET", "#^/hello/(?P<name>[^/]+)$#", "Plain\\HelloController", "say"],
];
foreach ($routes as [$allowed, $pattern, $class, $action]) {
    if ($allowed === $method && preg_match($pattern, $uri, $m)) {
        $body = (new $class)->$action($m["name"]);
        header("X-Mem: " . memory_get_peak_usage());
        echo $body;
        return;
    }
}
http_response_code(404);
