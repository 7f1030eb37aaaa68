--TEST--
Qon\Validation\Validator\Unique: no record holds the value; except leaves one out; lists never become filters
--FILE--
<?php
require __DIR__ . '/../../../include/validation.inc';
// Rows of one table; findOne applies the equality and "!=" conditions the validator builds.
class FakeDb
{
    public array $calls = [];
    public function __construct(public array $rows) {}
    public function getId() { $this->calls[] = 'getId()'; return 'id'; }
    public function getIdValue($id) { $this->calls[] = 'getIdValue(' . json_encode($id) . ')'; return (int)$id; }
    public function findOne(...$args)
    {
        $this->calls[] = 'findOne' . json_encode($args);
        [, $filters, $options] = $args;
        foreach ($this->rows as $row) {
            $ok = true;
            foreach ($filters as $column => $condition) {
                $cell = $row[$column] ?? null;
                if (is_array($condition)) $ok = $ok && $cell != $condition['!='];
                elseif (!empty($options['insensitive'])) $ok = $ok && strtolower($cell) === strtolower($condition);
                else $ok = $ok && $cell === $condition;
            }
            if ($ok) return new Qon\Arr($row);
        }
        return false;
    }
}
$db = new FakeDb([['id' => 5, 'f' => 'ann@x.org', 'email' => 'ann@x.org', 'email_address' => 'Bob@x.org']]);
Qon\Di::fetch()->set('db', $db);
foreach ([
    ['unique:users', 'ann@x.org'], ['unique:users', 'new@x.org'], ['unique:users,,5', 'ann@x.org'],
    ['unique:users,,6', 'ann@x.org'], ['unique:users,,0', 'ann@x.org'], ['unique:users,email_address,5,1', 'bob@X.org'],
    ['unique:users,email_address,,1', 'bob@X.org'], ['unique:users,email_address', 'bob@X.org'],
    [['unique' => ['from' => 'users', 'custom' => 'email', 'except' => '7', 'insensitive' => 1]], 'ANN@x.org'],
    ['unique:users', ''], ['unique:users', ['$ne' => '']],
] as [$rule, $value]) {
    $db->calls = [];
    $result = outcome($rule, $value, [], fn($run) => $run->setFilters(['f' => 'email']));
    echo json_encode($rule, JSON_UNESCAPED_SLASHES), ' ', show($value), ' => ', $result, "\n    ", implode("\n    ", $db->calls ?: ['(no query)']), "\n";
}
echo "-- the field's filtered value is what is compared\n";
$db->calls = [];
echo outcome('unique:users,email', 'ann@x.org<>', [], fn($run) => $run->setFilters(['f' => 'email'])), ' ', $db->calls[0], "\n";
Qon\Di::fetch()->set('db', null);
echo outcome('unique:users', 'x'), "\n", outcome('unique:users,,3', 'x'), "\n";
?>
--EXPECT--
"unique:users" "ann@x.org" => Field f must be unique
    findOne["users",{"f":"ann@x.org"},[]]
"unique:users" "new@x.org" => pass
    findOne["users",{"f":"new@x.org"},[]]
"unique:users,,5" "ann@x.org" => pass
    getIdValue("5")
    getId()
    findOne["users",{"f":"ann@x.org","id":{"!=":5}},[]]
"unique:users,,6" "ann@x.org" => Field f must be unique
    getIdValue("6")
    getId()
    findOne["users",{"f":"ann@x.org","id":{"!=":6}},[]]
"unique:users,,0" "ann@x.org" => Field f must be unique
    findOne["users",{"f":"ann@x.org"},[]]
"unique:users,email_address,5,1" "bob@X.org" => pass
    getIdValue("5")
    getId()
    findOne["users",{"email_address":"bob@X.org","id":{"!=":5}},{"insensitive":true}]
"unique:users,email_address,,1" "bob@X.org" => Field f must be unique
    findOne["users",{"email_address":"bob@X.org"},{"insensitive":true}]
"unique:users,email_address" "bob@X.org" => pass
    findOne["users",{"email_address":"bob@X.org"},[]]
{"unique":{"from":"users","custom":"email","except":"7","insensitive":1}} "ANN@x.org" => Field f must be unique
    getIdValue("7")
    getId()
    findOne["users",{"email":"ANN@x.org","id":{"!=":7}},{"insensitive":true}]
"unique:users" "" => pass
    (no query)
"unique:users" {"$ne":""} => Field f must be unique
    (no query)
-- the field's filtered value is what is compared
Field f must be unique findOne["users",{"email":"ann@x.org"},[]]
RuntimeException: Trying to call method findone on a non-object
RuntimeException: Trying to call method getidvalue on a non-object
