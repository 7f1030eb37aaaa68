--TEST--
Qon\Arr::getPath: long wildcard paths over deep and wide data
--FILE--
<?php
// 50,000 nested lists, each wildcard descending one level
$n = 50000;
$data = ["v" => "found"];
for ($i = 0; $i < $n; $i++) $data = [$data];
$r = (new Qon\Arr($data))->getPath(str_repeat("*.", $n) . "v", "def");
$depth = 0;
while (is_array($r)) { $r = $r[0]; $depth++; }
var_dump($depth, $r);
// a path far longer than the data ends at the first level that has no array
var_dump((new Qon\Arr(["x" => [1, [2]]]))->getPath(str_repeat("*.", 200000) . "v", "def"));
// wildcards over several branches keep the order of the data and drop falsy results
$wide = new Qon\Arr(["g" => [
    ["m" => [["id" => 1], ["id" => 0], ["id" => 2]]],
    ["m" => []],
    ["m" => [["id" => 3]]],
]]);
echo json_encode($wide->getPath("g.*.m.*.id", "def")), "\n";
echo json_encode($wide->getPath(["g", "*", "m", "*", "none"], "def")), "\n";
?>
--EXPECT--
int(50000)
string(5) "found"
string(3) "def"
[[1,2],[3]]
"def"
