--TEST--
Qon\Db\Driver\Pdo on SQLite: reads, writes, hostile values, errors, models
--EXTENSIONS--
pdo_sqlite
--FILE--
<?php
require __DIR__ . '/../../../include/db.inc';
$db = new Qon\Db('sqlite::memory:');
(new Qon\Di())->set('db', $db);
qon_db_checks($db, 'sqlite');
?>
--EXPECT--
insert: true
last id: 1
round trip: true
quoted columns: odd
count: 3 1
limit/offset: Bo,cy
offset alone: Bo,cy
empty lists: 0 3 3
null-safe: 1 2
refused: An OR group must hold a condition
refused: A column name cannot be empty
refused: The bound value at position -1 has no place in the statement
in/or: cy,O'Brien "q" `b` ]x [y; DROP TABLE item; --
insensitive: Bo|
hostile filter: 0
update: true 41
false filter: refused, 3 rows
nul byte: true
missing table: false HY000
after success: true
query rejected: NULL HY000
empty where: false 5 3
query into Arr: {"x":1,"name":"Bo"}
create: true id new {"name":"model","extra":"kept"}
save loaded: true 8
save unknown: true unsaved null
relations: 2 unsaved
find: 3
failing create: exception passes
failing update: data kept true
delete missing table: exception, loaded true
