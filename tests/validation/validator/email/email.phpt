--TEST--
Qon\Validation\Validator\Email: addresses as PHP's e-mail filter accepts them
--FILE--
<?php
require __DIR__ . '/../../../include/validation.inc';
table('email', ['ann@example.com', 'a.b+c@sub.example.org', 'ann', 'ann@', '@example.com', 'ann@@example.com',
                'ann @example.com', "ann@example.com\n", "ann\0@example.com", '', null, 0, [], ['ann@example.com']]);
echo outcome(['email' => ['label' => 'E-mail']], 'x'), "\n";
?>
--EXPECT--
"ann@example.com"      => pass
"a.b+c@sub.example.org" => pass
"ann"                  => Field f must be an email address
"ann@"                 => Field f must be an email address
"@example.com"         => Field f must be an email address
"ann@@example.com"     => Field f must be an email address
"ann @example.com"     => Field f must be an email address
"ann@example.com\n"    => Field f must be an email address
"ann\u0000@example.com" => Field f must be an email address
""                     => pass
null                   => pass
0                      => Field f must be an email address
[]                     => Field f must be an email address
["ann@example.com"]    => Field f must be an email address
Field E-mail must be an email address
