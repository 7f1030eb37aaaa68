--TEST--
Qon\Validation\Validator\Exists against SQLite through Qon\Db: bound values, case-insensitive look-ups, lists refused
--EXTENSIONS--
pdo_sqlite
--FILE--
<?php
require __DIR__ . '/../../../include/validation_db.inc';
$db = new Qon\Db('sqlite::memory:');
validation_db_table($db, 'sqlite');
validation_db_checks($db, 'exists');
?>
--EXPECT--
exists:users "ann@example.org"                     => pass
exists:users "nobody@example.org"                  => Field email must exist
exists:users,email "bob@example.org"               => Field f must exist
exists:users,email,1 "bob@example.org"             => pass
exists:users,name "O'Hara"                         => pass
exists:users,name "x' OR '1'='1"                   => Field f must exist
exists:users,email ["ann@example.org"]             => Field f must exist
exists:users,email {">":""}                        => Field f must exist
