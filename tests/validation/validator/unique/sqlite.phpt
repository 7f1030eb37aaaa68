--TEST--
Qon\Validation\Validator\Unique against SQLite through Qon\Db: the edited record left out, case-insensitive look-ups, lists refused
--EXTENSIONS--
pdo_sqlite
--FILE--
<?php
require __DIR__ . '/../../../include/validation_db.inc';
$db = new Qon\Db('sqlite::memory:');
validation_db_table($db, 'sqlite');
validation_db_checks($db, 'unique');
?>
--EXPECT--
unique:users "ann@example.org"                     => Field email must be unique
unique:users "new@example.org"                     => pass
unique:users,email,1 "ann@example.org"             => pass
unique:users,email,2 "ann@example.org"             => Field f must be unique
unique:users,email,0 "ann@example.org"             => Field f must be unique
unique:users,email,,1 "BOB@example.org"            => Field f must be unique
unique:users,email "BOB@example.org"               => pass
unique:users,name "x' OR '1'='1"                   => pass
unique:users,email ["ann@example.org"]             => Field f must be unique
