--TEST--
Qon\Config\Json: JSON text or file, nested objects, and errors for bad input
--FILE--
<?php
$dir = sys_get_temp_dir() . '/qon-config-json-' . getmypid();
@mkdir($dir);
file_put_contents("$dir/app.json", '{"db": {"host": "h", "port": 5432, "replicas": ["r1", "r2"]}, "debug": false, "ratio": 0.5, "none": null}');
file_put_contents("$dir/bad.json", '{"db": ');
file_put_contents("$dir/empty.json", '');
file_put_contents("$dir/run.php", '<?php echo "the file ran\n"; return [];');

$text = new Qon\Config\Json('{"app": {"name": "demo", "opts": {}}, "tags": ["a", "b"]}');
var_dump(get_class($text->app), $text->app->name, get_class($text->app->opts), $text->tags);
$file = new Qon\Config\Json("$dir/app.json");
var_dump($file->getPath('db'), $file->debug, $file->ratio, $file->has('none'));
var_dump(count(new Qon\Config\Json('null')));

$cases = [null, 42, ['{}'], '[1, 2]', '"text"', json_encode("$dir/run.php"), '12', 'not json', '', '{"a": 1', "{\"a\": \"\xff\"}",
          str_repeat('[', 600) . str_repeat(']', 600), "$dir/bad.json", "$dir/empty.json", $dir];
foreach ($cases as $in) {
    try {
        new Qon\Config\Json($in);
        echo "no error\n";
    } catch (Qon\Exception $e) {
        echo str_replace($dir, 'DIR', $e->getMessage()), "\n";
    }
}
try {
    new Qon\Config\Json;
} catch (Qon\Exception $e) {
    echo $e->getMessage(), "\n";
}
foreach (['app.json', 'bad.json', 'empty.json', 'run.php'] as $f) unlink("$dir/$f");
rmdir($dir);
?>
--EXPECTF--
string(10) "Qon\Config"
string(4) "demo"
string(10) "Qon\Config"
array(2) {
  [0]=>
  string(1) "a"
  [1]=>
  string(1) "b"
}
object(Qon\Config)#%d (1) {
  ["data":protected]=>
  array(3) {
    ["host"]=>
    string(1) "h"
    ["port"]=>
    int(5432)
    ["replicas"]=>
    array(2) {
      [0]=>
      string(2) "r1"
      [1]=>
      string(2) "r2"
    }
  }
}
bool(false)
float(0.5)
bool(true)
int(0)
Data must be a json string or path to the file
Data must be a json string or path to the file
Data must be a json string or path to the file
Only string keys are allowed
The configuration must be an Array
The configuration must be an Array
The configuration must be an Array
The configuration is not valid JSON: Syntax error
The configuration is not valid JSON: Syntax error
The configuration is not valid JSON: Syntax error
The configuration is not valid JSON: Malformed UTF-8 characters, possibly incorrectly encoded
The configuration is not valid JSON: Maximum stack depth exceeded
Config file 'DIR/bad.json' is not valid JSON: Syntax error
Config file 'DIR/empty.json' is not valid JSON: Syntax error
Config file 'DIR' cannot be read
Data must be a json string or path to the file
