--TEST--
Response::toJson: a value nested far past the encoder's depth limit (arrays or plain objects) gives the depth error without ending the process; cycles and shallow values are the encoder's as before
--FILE--
<?php
$r = new Qon\Http\Response();
$a = []; for ($i = 0; $i < 100000; $i++) $a = [$a];
var_dump($r->toJson($a)->getBody());
try { $r->toJson($a, JSON_THROW_ON_ERROR); } catch (JsonException $e) { echo get_class($e), ": ", $e->getMessage(), " ", $e->getCode(), "\n"; }
var_dump($r->toJson($a, JSON_PARTIAL_OUTPUT_ON_ERROR)->getBody());
$o = new stdClass; for ($i = 0; $i < 12000; $i++) { $n = new stdClass; $n->c = $o; $o = $n; }
var_dump($r->toJson($o)->getBody());
$c = ['x' => 1]; $c['self'] = &$c;
var_dump($r->toJson($c)->getBody(), json_encode($c));
$d = []; for ($i = 0; $i < 600; $i++) $d = [$d];
var_dump($r->toJson($d)->getBody() === "" && json_encode($d) === false);
$d = []; for ($i = 0; $i < 3; $i++) $d = [$d];
var_dump($r->toJson($d)->getBody());
// the walk leaves no mark on shared arrays
$w = [[1], [2]];
var_dump($r->toJson([$w, $w])->getBody(), json_encode([$w, $w]));
unset($a, $o);
echo "done\n";
?>
--EXPECT--
string(0) ""
JsonException: Maximum stack depth exceeded 1
string(0) ""
string(0) ""
string(0) ""
bool(false)
bool(true)
string(8) "[[[[]]]]"
string(21) "[[[1],[2]],[[1],[2]]]"
string(21) "[[[1],[2]],[[1],[2]]]"
done
