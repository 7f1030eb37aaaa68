--TEST--
Qon\Db\Driver\Pdo on a postgresql server started on loopback: the same checks as on SQLite
--EXTENSIONS--
pdo_pgsql
posix
--SKIPIF--
<?php
require __DIR__ . '/../../../include/db.inc';
if (getenv('USE_ZEND_ALLOC') === '0') die('skip not under the memory check, which would follow the server; the SQLite test runs the same checks there');
if ($why = qon_db_missing('pgsql')) die("skip $why");
?>
--FILE--
<?php
require __DIR__ . '/../../../include/db.inc';
$server = qon_db_start('pgsql');
try {
    // The facade builds the DSN from its parts.
    $db = new Qon\Db('pgsql', $server['host'], $server['port'], $server['name'], $server['user'], $server['password']);
    echo $db->getDriverName(), "\n";
    (new Qon\Di())->set('db', $db);
    qon_db_checks($db, 'pgsql');
} finally {
    ($server['stop'])();
}
?>
--EXPECT--
pgsql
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
nul byte: refused, Qon\Exception
missing table: false 42P01
after success: true
query rejected: NULL 42P01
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
