--TEST--
Protected steps of one framework object are reached from another one's method with the callee's own scope (collector, fast router, the _t function)
--FILE--
<?php
$log = [];
class OneByOne extends Qon\Mvc\Route\DataGenerator\GroupCount {
    protected function getApproxChunkSize() { $GLOBALS['log'][] = 'chunk'; return 1; }
}
class Watched extends Qon\Mvc\Route\Dispatcher\GroupCount {
    protected function dispatchVariableRoute($routeData, $uri) { $GLOBALS['log'][] = 'variable'; return parent::dispatchVariableRoute($routeData, $uri); }
}
class Rules extends Qon\I18n {
    protected function pluralRules(string $code) { $GLOBALS['log'][] = "rules $code"; return parent::pluralRules($code); }
}

echo "-- collector -> generator\n";
$c = new Qon\Mvc\Route\Collector(null, new OneByOne());
$c->addRoute('GET', '/p/{a:\d+}', 'x');
$c->addRoute('GET', '/q/{b}', 'y');
echo json_encode($c->getData()), "\n";

echo "-- fast router -> generator and dispatcher\n";
$di = new Qon\Di;
$r = (new Qon\Mvc\FastRouter)->setOptions(['dataGenerator' => 'OneByOne', 'dispatcher' => 'Watched'])
    ->setRoutes([['GET', '/u/{id:\d+}', 'users::show']]);
echo json_encode($r->handle('GET', '/u/7')), "\n";

echo "-- _t -> translator\n";
$dir = sys_get_temp_dir() . '/qon-steps-' . getmypid();
@mkdir($dir);
file_put_contents("$dir/en.php", '<?php return ["%d apples" => ["one" => "an apple", "other" => "%d apples"]];');
new Rules(['dir' => $dir, 'lang' => 'en']);
var_dump(_t('%d apples', [3], 3));
unlink("$dir/en.php");
rmdir($dir);

echo implode(', ', $log), "\n";
?>
--EXPECT--
-- collector -> generator
[[],{"GET":[{"regex":"~^(?|\/p\/(\\d+))$~","routeMap":{"2":["x",{"a":"a"}]}},{"regex":"~^(?|\/q\/([^\/]+))$~","routeMap":{"2":["y",{"b":"b"}]}}]}]
-- fast router -> generator and dispatcher
{"module":"default","handler":"index","action":"index","params":{"id":"7"}}
-- _t -> translator
string(8) "3 apples"
chunk, chunk, variable, rules en
