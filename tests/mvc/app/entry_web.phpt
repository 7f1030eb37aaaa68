--TEST--
Qon\Mvc\App::handle in a web request: method and URI default to the request's, only null is replaced
--CGI--
--GET--
_url=/from/request
--ENV--
return <<<END
REQUEST_METHOD=GET
END;
--FILE--
<?php
require __DIR__ . "/../../include/road_standins.php";
$di = new Qon\Di;
$app = new Qon\Mvc\App($di);
$di->set("router", new StandinRouter((new Qon\Http\Response)->setBody("routed")));
$app->handle();
$app->handle("", "");
$app->handle(null, "/given");
echo StandinLog::take(), "\n";
?>
--EXPECT--
router.handle('GET', '/from/request')
router.handle('', '')
router.handle('GET', '/given')
