--TEST--
Qon\Mvc\App::handle under the command-line interface: an empty method becomes GET and the URI comes from the first script argument
--ARGS--
/from/argv extra
--FILE--
<?php
require __DIR__ . "/../../include/road_standins.php";
$di = new Qon\Di;
$app = new Qon\Mvc\App($di);
$di->set("router", new StandinRouter((new Qon\Http\Response)->setBody("routed")));
$di->set("dispatcher", new Qon\Mvc\Dispatcher);
$app->handle("");
$app->handle("", "");
$app->handle(0, "/given");
$app->handle("POST");
unset($_SERVER["argv"]);
$app->handle("", null);
echo StandinLog::take(), "\n";
?>
--EXPECTF--
Notice: Undefined index: argv in %s on line %d
router.handle('GET', '/from/argv')
router.handle('GET', '/from/argv')
router.handle('GET', '/given')
router.handle('POST', NULL)
router.handle('GET', NULL)
