--TEST--
Qon\Assets: minified copies by mode (never, if missing, if changed, always), their URIs, and failures to read or write
--FILE--
<?php
$root = sys_get_temp_dir() . "/qon-assets-" . md5(__DIR__);
exec("rm -rf " . escapeshellarg($root));
mkdir("$root/src/css", 0755, true);
mkdir("$root/src/js", 0755, true);
file_put_contents("$root/src/css/app.css", "p  {  color : red ;  }\n");
file_put_contents("$root/src/js/app.js", "var  a = 1 ;\n");
file_put_contents("$root/src/app.css", "b { }\n");
file_put_contents("$root/src/app.CSS", "i { }\n");
umask(022);
$di = new Qon\Di;
$assets = new Qon\Assets;
$prepare = fn($uri, $type, $mode) => (new ReflectionMethod($assets, "prepare"))->invoke($assets, $uri, $type, $mode);
$copy = "$root/src/min/css/app.min.css";
$state = fn() => json_encode(file_exists($copy) ? file_get_contents($copy) : null);

echo "-- minified URIs\n";
$assets->setOptions(["source" => "$root/src/", "target" => "min/"]);
foreach (["app.css", "css/app.css"] as $uri) echo $uri, " => ", $prepare($uri, "css", 3), "\n";
$assets->setOptions(["source" => "$root/src", "target" => null]);
foreach (["/app.css", "/app.CSS"] as $uri) echo $uri, " => ", $prepare($uri, "css", 3), "\n";
echo json_encode(glob("$root/src/{,*/,*/*/}*.min.*", GLOB_BRACE) === ["$root/src/app.CSS.min.css", "$root/src/app.min.css", "$root/src/min/app.min.css", "$root/src/min/css/app.min.css"]), "\n";
unlink($copy);

echo "-- modes\n";
$assets->setOptions(["source" => "$root/src/", "target" => "min/"]);
echo "never: ", $prepare("css/app.css", "css", 0), " ", $state(), "\n";
echo "not exist: ", $prepare("css/app.css", "css", true), " ", $state(), "\n";
echo substr(sprintf("%o", fileperms("$root/src/min/css")), -4), "\n";        // 0755 under the umask
file_put_contents($copy, "kept");
echo "not exist, present: ", $prepare("css/app.css", "css", 1), " ", $state(), "\n";
echo "never, present: ", $prepare("css/app.css", "css", 5), " | forced: ";
$assets->setOptions(["source" => "$root/src/", "target" => "min/", "forceMinified" => 1]);
echo $prepare("css/app.css", "css", null), "\n";
echo "if change: ", $prepare("css/app.css", "css", "2"), " ", $state(), "\n";
touch($copy, 1000000000);
clearstatcache();
$prepare("css/app.css", "css", 2);
clearstatcache();
echo "unchanged source keeps the copy's time: ", json_encode(filemtime($copy) === 1000000000), "\n";
$prepare("css/app.css", "css", 3);
clearstatcache();
echo "always rewrites: ", json_encode(filemtime($copy) !== 1000000000), "\n";

echo "-- through addCss / addJs\n";
$assets->setOptions(["source" => "$root/src/", "target" => "min/", "minify" => Qon\Assets::ALWAYS]);
$assets->addCss(["css/app.css"], "7")->addJs(["js/app.js"])->addJs(["js/lib.min.js"])->addCss(["css/app.css", "local" => false]);
echo json_encode($assets->getCollections(), JSON_UNESCAPED_SLASHES), "\n";
echo json_encode(file_get_contents("$root/src/min/js/app.min.js")), " ", json_encode(file_exists("$root/src/min/js/lib.min.min.js")), "\n";

echo "-- failures\n";
$assets->setCollections([]);
try { $assets->addCss(["css/missing.css"]); } catch (Qon\Exception $e) { echo str_replace($root, "ROOT", $e->getMessage()), "\n"; }
var_dump(file_exists("$root/src/min/css/missing.min.css"), $assets->getCss());
file_put_contents("$root/file", "x");
$assets->setOptions(["source" => "$root/src/", "target" => "../file/", "minify" => 3]);
try { $assets->addCss(["css/app.css"]); } catch (Qon\Exception $e) { echo $e->getMessage(), "\n"; }
var_dump($assets->getCss());
?>
--CLEAN--
<?php
exec("rm -rf " . escapeshellarg(sys_get_temp_dir() . "/qon-assets-" . md5(__DIR__)));
?>
--EXPECT--
-- minified URIs
app.css => min/./app.min.css
css/app.css => min/css/app.min.css
/app.css => /app.min.css
/app.CSS => /app.CSS.min.css
true
-- modes
never: css/app.css null
not exist: min/css/app.min.css "p {color : red ;}"
0755
not exist, present: min/css/app.min.css "kept"
never, present: css/app.css | forced: min/css/app.min.css
if change: min/css/app.min.css "p {color : red ;}"
unchanged source keeps the copy's time: true
always rewrites: true
-- through addCss / addJs
{"css":["<link rel=\"stylesheet\" type=\"text/css\" href=\"/min/css/app.min.css?v=7\">\n","<link rel=\"stylesheet\" type=\"text/css\" href=\"css/app.css\">\n"],"js":["<script type=\"text/javascript\" src=\"/min/js/app.min.js\"></script>\n","<script type=\"text/javascript\" src=\"/js/lib.min.js\"></script>\n"]}
"\nvar a=1;" false
-- failures
Asset 'ROOT/src/css/missing.css' can't be read
bool(false)
array(0) {
}
Directory can't be written
array(0) {
}
