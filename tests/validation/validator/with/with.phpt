--TEST--
Qon\Validation\Validator\With: a filled field needs every listed field filled
--FILE--
<?php
require __DIR__ . '/../../../include/validation.inc';
foreach ([['', 'p', ''], ['n', 'p', 'e'], ['n', 'p', ''], ['n', '', ''], ['n', '0', '0'], [['x'], null, null]] as [$name, $phone, $email]) {
    $data = array_filter(['phone' => $phone, 'email' => $email], fn($v) => $v !== null);
    echo show($name), ' ', show($phone), ' ', show($email), ' => ', outcome('with:phone,email', $name, $data), "\n";
}
echo "-- the list from \"fields\"; positional options win; no list\n";
table(['with' => ['fields' => ['phone']]], ['n']);
table(['with' => [0 => 'email', 'fields' => ['phone']]], ['n'], ['email' => 'e']);
table(['with' => ['fields' => 'phone']], ['', 'n']);
table('with', ['n']);
echo "-- other fields through their filters; listed names are not labelled\n";
table('with:phone', ['n'], ['phone' => '+-'], fn($run) => $run->setFilters(['phone' => 'alnum'])->setLabels(['phone' => 'Phone']));
?>
--EXPECT--
"" "p" "" => pass
"n" "p" "e" => pass
"n" "p" "" => Field f must occur together with email
"n" "" "" => Field f must occur together with phone, email
"n" "0" "0" => pass
["x"] null null => Field f must occur together with phone, email
-- the list from "fields"; positional options win; no list
"n"                    => Field f must occur together with phone
"n"                    => pass
""                     => pass
"n"                    => Qon\Exception: Fields must be an array
"n"                    => Qon\Exception: Fields must be an array
-- other fields through their filters; listed names are not labelled
"n"                    => Field f must occur together with phone
