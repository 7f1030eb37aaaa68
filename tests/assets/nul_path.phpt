--TEST--
Qon\Assets: a URI or folder holding a NUL byte names no file, so no source is read through it and no copy written over another file
--FILE--
<?php
$root = sys_get_temp_dir() . "/qon-assets-nul-" . getmypid();
mkdir("$root/src", 0755, true);
file_put_contents("$root/src/app.css", "p  {  color : red ;  }\n");
$di = new Qon\Di;
$assets = new Qon\Assets;
$prepare = fn($uri, $mode) => (new ReflectionMethod($assets, "prepare"))->invoke($assets, $uri, "css", $mode);
$cases = [
    // [source, target, uri, mode]: the URI or a folder cut short at the NUL
    // would name the source itself, which the copy would then replace.
    ["$root/src/", "", "app.css\0.x", 3],
    ["$root/src/", "", "app.css\0.x", 1],
    ["$root/src/", "", "app.css\0.x", 2],
    ["$root/src/", "app.css\0/", "app.css", 3],
    ["$root/src/app.css\0/", "", "x.css", 3],
];
foreach ($cases as [$source, $target, $uri, $mode]) {
    $assets->setOptions(["source" => $source, "target" => $target]);
    try { $result = json_encode($prepare($uri, $mode)); } catch (Throwable $e) { $result = get_class($e) . ": " . $e->getMessage(); }
    echo json_encode([$target, $uri, $mode]), " => ", str_replace([$root, "\0"], ["ROOT", "\\0"], $result), "\n";
    echo "  source: ", json_encode(file_get_contents("$root/src/app.css")), "\n";
}
$assets->setOptions(["source" => "$root/src/", "target" => "min/"]);
echo "plain: ", $prepare("app.css", 3), " ", json_encode(file_get_contents("$root/src/min/app.min.css")), "\n";
exec("rm -rf " . escapeshellarg($root));
?>
--EXPECT--
["","app.css\u0000.x",3] => Qon\Exception: Asset 'ROOT/src/app.css\0.x' can't be read
  source: "p  {  color : red ;  }\n"
["","app.css\u0000.x",1] => Qon\Exception: Asset 'ROOT/src/app.css\0.x' can't be read
  source: "p  {  color : red ;  }\n"
["","app.css\u0000.x",2] => Qon\Exception: Asset 'ROOT/src/app.css\0.x' can't be read
  source: "p  {  color : red ;  }\n"
["app.css\u0000\/","app.css",3] => Qon\Exception: Directory can't be written
  source: "p  {  color : red ;  }\n"
["","x.css",3] => Qon\Exception: Asset 'ROOT/src/app.css\0/x.css' can't be read
  source: "p  {  color : red ;  }\n"
plain: min/./app.min.css "p {color : red ;}"
