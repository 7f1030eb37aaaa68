--TEST--
Qon\Validation\Validator\Exists: one findOne on the "db" service per non-empty value; lists never become filters
--FILE--
<?php
require __DIR__ . '/../../../include/validation.inc';
// The calls the validator makes of the "db" service, and a row for values in $rows.
class FakeDb
{
    public array $calls = [];
    public function __construct(public array $rows) {}
    public function findOne(...$args)
    {
        $this->calls[] = json_encode($args);
        [, $filters] = $args;
        return in_array(reset($filters), $this->rows, true) ? new Qon\Arr(['id' => 1]) : false;
    }
}
$di = Qon\Di::fetch();
$db = new FakeDb(['ann', '0', 0]);
$di->set('db', $db);
foreach ([
    ['exists:users,email', 'ann'], ['exists:users,email', 'bob'], ['exists:users', 'ann'], ['exists:users,0', 'ann'],
    ['exists:users,email,1', 'ann'], ['exists:users,email,0', 'ann'], ['exists:users,email,', 'ann'],
    [['exists' => ['from' => 'users', 'custom' => 'mail', 'insensitive' => 'yes']], 'ann'],
    [['exists' => [1 => 'pos', 'custom' => 'name', 'from' => 't']], 'ann'], ['exists', 'ann'],
    ['exists:users,email', '0'], ['exists:users,email', 0], ['exists:users,email', ''], ['exists:users,email', null],
    ['exists:users,email', ['$ne' => 'x']], ['exists:users,email', [['a']]],
    [['exists' => ['users', 'email', 'label' => 'Address']], 'bob'],
] as [$rule, $value]) {
    $db->calls = [];
    $result = outcome($rule, $value);
    echo json_encode($rule, JSON_UNESCAPED_SLASHES), ' ', show($value), ' => ', $result, "\n    ", implode("\n    ", $db->calls ?: ['(no query)']), "\n";
}
echo "-- without a \"db\" service, only empty values pass\n";
$di->set('db', null);
echo outcome('exists:users', ''), "\n", outcome('exists:users', 'ann'), "\n";
?>
--EXPECT--
"exists:users,email" "ann" => pass
    ["users",{"email":"ann"},[]]
"exists:users,email" "bob" => Field f must exist
    ["users",{"email":"bob"},[]]
"exists:users" "ann" => pass
    ["users",{"f":"ann"},[]]
"exists:users,0" "ann" => pass
    ["users",{"f":"ann"},[]]
"exists:users,email,1" "ann" => pass
    ["users",{"email":"ann"},{"insensitive":true}]
"exists:users,email,0" "ann" => pass
    ["users",{"email":"ann"},[]]
"exists:users,email," "ann" => pass
    ["users",{"email":"ann"},[]]
{"exists":{"from":"users","custom":"mail","insensitive":"yes"}} "ann" => pass
    ["users",{"mail":"ann"},{"insensitive":true}]
{"exists":{"1":"pos","custom":"name","from":"t"}} "ann" => pass
    ["t",{"pos":"ann"},[]]
"exists" "ann" => pass
    [null,{"f":"ann"},[]]
"exists:users,email" "0" => pass
    ["users",{"email":"0"},[]]
"exists:users,email" 0 => pass
    ["users",{"email":0},[]]
"exists:users,email" "" => pass
    (no query)
"exists:users,email" null => pass
    (no query)
"exists:users,email" {"$ne":"x"} => Field f must exist
    (no query)
"exists:users,email" [["a"]] => Field f must exist
    (no query)
{"exists":{"0":"users","1":"email","label":"Address"}} "bob" => Field Address must exist
    ["users",{"email":"bob"},[]]
-- without a "db" service, only empty values pass
pass
RuntimeException: Trying to call method findone on a non-object
