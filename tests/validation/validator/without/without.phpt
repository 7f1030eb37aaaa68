--TEST--
Qon\Validation\Validator\Without: a filled field needs every listed field empty
--FILE--
<?php
require __DIR__ . '/../../../include/validation.inc';
foreach ([['', 'p', 'e'], ['n', '', ''], ['n', 'p', ''], ['n', 'p', 'e'], ['n', '0', null]] as [$name, $phone, $email]) {
    $data = array_filter(['phone' => $phone, 'email' => $email], fn($v) => $v !== null);
    echo show($name), ' ', show($phone), ' ', show($email), ' => ', outcome('without:phone,email', $name, $data), "\n";
}
table(['without' => ['fields' => ['phone'], 'message' => ':field excludes :fields']], ['n'], ['phone' => 'p']);
table(['without' => ['fields' => null]], ['n']);
?>
--EXPECT--
"" "p" "e" => pass
"n" "" "" => pass
"n" "p" "" => Field f must not occur together with phone
"n" "p" "e" => Field f must not occur together with phone, email
"n" "0" null => Field f must not occur together with phone
"n"                    => f excludes phone
"n"                    => Qon\Exception: Fields must be an array
