--TEST--
Qon\Config: loading a PHP file that returns the configuration
--FILE--
<?php
$dir = sys_get_temp_dir() . '/qon-config-php-' . getmypid();
@mkdir($dir);
$files = [
    'app.php'    => '<?php $data = "file"; $GLOBALS["runs"] = ($GLOBALS["runs"] ?? 0) + 1; return ["app" => ["name" => "demo", "debug" => true], "list" => [1, 2]];',
    'none.php'   => '<?php $x = 1;',
    'list.php'   => '<?php return ["a", "b"];',
    'throws.php' => '<?php throw new RuntimeException("thrown by the file");',
    'broken.php' => '<?php return [',
];
foreach ($files as $name => $code) file_put_contents("$dir/$name", $code);

function load($path) {
    $data = "caller";
    $c = new Qon\Config($path);
    // The file runs in a scope of its own.
    var_dump($data, isset($x));
    return $c;
}
$c = load("$dir/app.php");
var_dump(get_class($c->app), $c->app->name, $c->getPath('app'), $c->list);
load("$dir/app.php");
var_dump($runs);

foreach (['none.php', 'list.php', 'throws.php', 'broken.php', 'missing.php', ''] as $name) {
    try {
        new Qon\Config("$dir/$name");
        echo "no error\n";
    } catch (Throwable $e) {
        echo get_class($e), ': ', str_replace($dir, 'DIR', $e->getMessage()), "\n";
    }
}
foreach ($files as $name => $code) unlink("$dir/$name");
rmdir($dir);
?>
--EXPECTF--
string(6) "caller"
bool(false)
string(10) "Qon\Config"
string(4) "demo"
object(Qon\Config)#%d (1) {
  ["data":protected]=>
  array(2) {
    ["name"]=>
    string(4) "demo"
    ["debug"]=>
    bool(true)
  }
}
array(2) {
  [0]=>
  int(1)
  [1]=>
  int(2)
}
string(6) "caller"
bool(false)
int(2)
Qon\Exception: The configuration must be an Array
Qon\Exception: Only string keys are allowed
RuntimeException: thrown by the file
ParseError: Unclosed '['
Qon\Exception: Config file 'DIR/missing.php' doesn't exist
Qon\Exception: Config file 'DIR/' cannot be read
