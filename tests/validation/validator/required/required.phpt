--TEST--
Qon\Validation\Validator\Required: only null, a missing field and the empty string fail
--FILE--
<?php
require __DIR__ . '/../../../include/validation.inc';
table('required', ['', null, '0', 0, false, ' ', [], 0.0, "\0"]);
$run = new Qon\Validation([]);
$run->rule('email', 'required')->rule('email', ['required' => ['label' => 'E-mail']])
    ->rule('email', ['required' => ['message' => ':field is missing']]);
var_dump($run->validate());
echo implode("\n", $run->getMessages()->getData()['email']), "\n";
?>
--EXPECT--
""                     => Field f is required
null                   => Field f is required
"0"                    => pass
0                      => pass
false                  => pass
" "                    => pass
[]                     => pass
0.0                    => pass
"\u0000"               => pass
bool(false)
Field email is required
Field E-mail is required
email is missing
