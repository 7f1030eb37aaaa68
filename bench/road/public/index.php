<?php
// The framework's front script for the road benchmark.
$root = dirname(__DIR__);
$di = new Qon\Di;
$di->get("loader")->addNamespace("Controllers", "$root/controllers")->register();
$di->set("view", fn() => (new Qon\Mvc\View)->setViewsDir("$root/views/"));
$router = new Qon\Mvc\Router;
$router->addRoute("hello", "/hello/{name}")->setDefaults(["controller" => "hello", "action" => "say"]);
$router->addRoute("page", "/page/{name}")->setDefaults(["controller" => "page", "action" => "show"]);
$di->set("router", $router);
$app = new Qon\Mvc\App($di);
$response = $app->handle();
header("X-Mem: " . memory_get_peak_usage());
echo $response;
