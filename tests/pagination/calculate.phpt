--TEST--
Qon\Pagination::calculate: page numbers and the current page's rows from a list or a given total
--FILE--
<?php
$di = new Qon\Di;
$rows = fn($n) => array_map(fn($i) => "r$i", range(1, $n));
$cases = [
    "25 rows, page 2" => ["data" => $rows(25), "page" => 2],
    "25 rows, page 5" => ["data" => $rows(25), "page" => 5],
    "25 rows, page -4" => ["data" => $rows(25), "page" => -4],
    "empty list" => ["data" => []],
    "no data" => [],
    "25 rows, limit 0" => ["data" => $rows(25), "limit" => 0],
    "10 rows, limit -3" => ["data" => $rows(10), "limit" => -3],
    "total 95, page 3" => ["total" => 95, "page" => 3],
    "total '25'" => ["total" => "25"],
    "page '3'" => ["data" => $rows(25), "page" => "3"],
    "page 'abc'" => ["data" => $rows(25), "page" => "abc"],
    "page '2abc'" => ["data" => $rows(25), "page" => "2abc"],
    "page 2.9, limit '5'" => ["data" => $rows(25), "page" => 2.9, "limit" => "5"],
    "limit null, page null" => ["data" => $rows(3), "limit" => null, "page" => null],
    "limit true, page []" => ["data" => $rows(3), "limit" => true, "page" => []],
    "items given" => ["data" => $rows(25), "items" => ["mine"], "page" => 2],
    "string keys" => ["data" => ["a" => 1, "b" => 2, 5 => 3], "limit" => 2, "page" => 2],
    "huge page" => ["data" => $rows(3), "page" => PHP_INT_MAX],
    "Qon\\Arr data" => ["data" => new Qon\Arr($rows(12)), "page" => 2],
];
foreach ($cases as $label => $options) {
    $p = new Qon\Pagination($options);
    var_dump($p->calculate() === $p);
    $d = $p->all();
    unset($d["data"]);
    echo str_pad($label, 22), json_encode($d), "\n";
}

echo "-- recalculation keeps the given total and items\n";
$p = (new Qon\Pagination(["data" => $rows(25)]))->calculate();
$p->set("page", 3)->calculate();
echo json_encode([$p->get("current"), $p->get("items")[0], $p->get("total")]), "\n";

echo "-- failures and oddities\n";
foreach ([null, "rows", 5, new ArrayObject([1])] as $bad) {
    try { (new Qon\Pagination(["data" => $bad]))->calculate(); } catch (Qon\Exception $e) { echo $e->getMessage(), "\n"; }
}
$p = new Qon\Pagination(["total" => [1, 2]]);
@$p->calculate();
echo json_encode([$p->get("pages"), error_get_last()["message"]]), "\n";
try { new Qon\Pagination("x"); } catch (TypeError $e) { echo $e->getMessage(), "\n"; }

echo "-- overrides of the Qon\\Arr methods are used\n";
class Loud extends Qon\Pagination {
    public function get($key, $defaultValue = null, bool $required = false) { echo "get($key) "; return parent::get($key, $defaultValue); }
    public function set($key, $value) { echo "set($key) "; return parent::set($key, $value); }
}
(new Loud(["data" => [1, 2]]))->calculate();
echo "\n";
?>
--EXPECT--
bool(true)
25 rows, page 2       {"page":2,"items":["r11","r12","r13","r14","r15","r16","r17","r18","r19","r20"],"next":3,"first":1,"previous":1,"current":2,"last":3,"pages":3,"total":25}
bool(true)
25 rows, page 5       {"page":5,"items":[],"next":3,"first":1,"previous":4,"current":5,"last":3,"pages":3,"total":25}
bool(true)
25 rows, page -4      {"page":-4,"items":["r1","r2","r3","r4","r5","r6","r7","r8","r9","r10"],"next":2,"first":1,"previous":1,"current":1,"last":3,"pages":3,"total":25}
bool(true)
empty list            {"next":0,"first":1,"previous":1,"current":1,"last":0,"pages":0,"total":0}
bool(true)
no data               {"next":0,"first":1,"previous":1,"current":1,"last":0,"pages":0,"total":0}
bool(true)
25 rows, limit 0      {"limit":0,"items":[],"next":2,"first":1,"previous":1,"current":1,"last":25,"pages":25,"total":25}
bool(true)
10 rows, limit -3     {"limit":-3,"items":["r1","r2","r3","r4","r5","r6","r7"],"next":-3,"first":1,"previous":1,"current":1,"last":-3,"pages":-3,"total":10}
bool(true)
total 95, page 3      {"total":95,"page":3,"next":4,"first":1,"previous":2,"current":3,"last":10,"pages":10}
bool(true)
total '25'            {"total":"25","next":2,"first":1,"previous":1,"current":1,"last":3,"pages":3}
bool(true)
page '3'              {"page":"3","items":["r21","r22","r23","r24","r25"],"next":3,"first":1,"previous":2,"current":3,"last":3,"pages":3,"total":25}
bool(true)
page 'abc'            {"page":"abc","items":["r1","r2","r3","r4","r5","r6","r7","r8","r9","r10"],"next":2,"first":1,"previous":1,"current":1,"last":3,"pages":3,"total":25}
bool(true)
page '2abc'           {"page":"2abc","items":["r1","r2","r3","r4","r5","r6","r7","r8","r9","r10"],"next":2,"first":1,"previous":1,"current":1,"last":3,"pages":3,"total":25}
bool(true)
page 2.9, limit '5'   {"page":2.9,"limit":"5","items":["r6","r7","r8","r9","r10"],"next":3,"first":1,"previous":1,"current":2,"last":5,"pages":5,"total":25}
bool(true)
limit null, page null {"limit":null,"page":null,"items":[],"next":2,"first":1,"previous":1,"current":1,"last":3,"pages":3,"total":3}
bool(true)
limit true, page []   {"limit":true,"page":[],"items":["r1"],"next":2,"first":1,"previous":1,"current":1,"last":3,"pages":3,"total":3}
bool(true)
items given           {"items":["mine"],"page":2,"next":3,"first":1,"previous":1,"current":2,"last":3,"pages":3,"total":25}
bool(true)
string keys           {"limit":2,"page":2,"items":[3],"next":2,"first":1,"previous":1,"current":2,"last":2,"pages":2,"total":3}
bool(true)
huge page             {"page":9223372036854775807,"items":[],"next":1,"first":1,"previous":9223372036854775806,"current":9223372036854775807,"last":1,"pages":1,"total":3}
bool(true)
Qon\Arr data          {"page":2,"items":["r11","r12"],"next":2,"first":1,"previous":1,"current":2,"last":2,"pages":2,"total":12}
-- recalculation keeps the given total and items
[3,"r1",25]
-- failures and oddities
Invalid data for pagination
Invalid data for pagination
Invalid data for pagination
Invalid data for pagination
[1,"Unsupported operand types"]
Qon\Pagination::__construct(): Argument #1 ($options) must be of type array, string given
-- overrides of the Qon\Arr methods are used
get(total) get(data) get(limit) get(page) set(items) set(next) set(first) set(previous) set(current) set(last) set(pages) set(total)
