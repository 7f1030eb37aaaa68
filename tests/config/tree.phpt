--TEST--
Qon\Config: building the tree from arrays, nested rules and errors
--FILE--
<?php
function shape($v) {
    if ($v instanceof Qon\Arr) {
        $out = [];
        foreach ($v->getData() as $k => $x) $out[$k] = shape($x);
        return [get_class($v) => $out];
    }
    if (is_object($v)) return 'object ' . get_class($v);
    return is_array($v) ? array_map('shape', $v) : $v;
}

$c = new Qon\Config([
    'db'      => ['host' => 'h', 'ports' => [80, 443], 'opts' => []],
    'mixed'   => ['a' => ['x' => 1], 7 => 'seven'],
    'list'    => [['k' => 'v']],
    'obj'     => $o = new ArrayObject(['k' => 1]),
    'nothing' => null,
]);
echo json_encode(shape($c)), "\n";
var_dump($c->obj === $o, $c->db->host, $c['db']['ports'][1], $c->has('nothing'));
// The tree is an ordinary container afterwards.
$c->db->host = 'changed';
var_dump($c->db->get('host'), count($c));

// Nested objects are always Qon\Config, also under a subclass.
class AppConfig extends Qon\Config {}
echo json_encode(shape(new AppConfig(['s' => ['t' => ['u' => 1]]]))), "\n";

foreach ([[], null, 'absent' => 'no-arg'] as $k => $in) {
    $e = $k === 'absent' ? new Qon\Config : new Qon\Config($in);
    var_dump(count($e));
}

$bad = ['', 0, 1.5, true, new stdClass, ['a' => 1, 3 => 'x'], ['5' => 'five'], [1, 2]];
foreach ($bad as $in) {
    try {
        new Qon\Config($in);
        echo "no error\n";
    } catch (Qon\Exception $e) {
        echo $e->getMessage(), "\n";
    }
}

// An array that contains itself through a reference cannot become a tree.
$loop = ['a' => ['b' => 1]];
$loop['a']['back'] = &$loop;
try {
    new Qon\Config($loop);
} catch (Qon\Exception $e) {
    echo $e->getMessage(), "\n";
}
// The same array twice, side by side, is no loop.
$shared = ['k' => 'v'];
echo json_encode(shape(new Qon\Config(['a' => $shared, 'b' => $shared]))), "\n";
?>
--EXPECT--
{"Qon\\Config":{"db":{"Qon\\Config":{"host":"h","ports":[80,443],"opts":{"Qon\\Config":[]}}},"mixed":{"a":{"x":1},"7":"seven"},"list":[{"k":"v"}],"obj":"object ArrayObject","nothing":null}}
bool(true)
string(1) "h"
int(443)
bool(true)
string(7) "changed"
int(5)
{"AppConfig":{"s":{"Qon\\Config":{"t":{"Qon\\Config":{"u":1}}}}}}
int(0)
int(0)
int(0)
The configuration must be an Array
The configuration must be an Array
The configuration must be an Array
The configuration must be an Array
The configuration must be an Array
Only string keys are allowed
Only string keys are allowed
Only string keys are allowed
The configuration must not contain itself
{"Qon\\Config":{"a":{"Qon\\Config":{"k":"v"}},"b":{"Qon\\Config":{"k":"v"}}}}
