--TEST--
Qon\Validation\Validator\Exists and Unique against MariaDB and PostgreSQL started on loopback: SQLite's outcomes but where the collation decides
--EXTENSIONS--
posix
--SKIPIF--
<?php
require __DIR__ . '/../../../include/db.inc';
if (getenv('USE_ZEND_ALLOC') === '0') die('skip not under the memory check, which would follow the servers; the SQLite tests run the same checks there');
foreach (['mysql', 'pgsql'] as $kind) if ($why = qon_db_missing($kind)) die("skip $why");
?>
--FILE--
<?php
require __DIR__ . '/../../../include/db.inc';
require __DIR__ . '/../../../include/validation_db.inc';
$outputs = [];
foreach (['mysql', 'pgsql'] as $kind) {
    $server = qon_db_start($kind);
    try {
        $db = new Qon\Db($kind, $server['host'], $server['port'], $server['name'], $server['user'], $server['password']);
        validation_db_table($db, $kind);
        ob_start();
        validation_db_checks($db, 'exists');
        validation_db_checks($db, 'unique');
        $outputs[$kind] = ob_get_clean();
    } finally {
        ($server['stop'])();
    }
}
// SQLite gives the reference.
$db = new Qon\Db('sqlite::memory:');
validation_db_table($db, 'sqlite');
ob_start();
validation_db_checks($db, 'exists');
validation_db_checks($db, 'unique');
$reference = ob_get_clean();
// MariaDB's default collation ignores letter case, so without "insensitive"
// its plain equality already matches other cases.
foreach ($outputs as $kind => $out) {
    $diff = array_diff(explode("\n", $out), explode("\n", $reference));
    echo $kind, ': ', $diff ? "differs:\n" . implode("\n", $diff) : 'same as SQLite', "\n";
}
?>
--EXPECT--
mysql: differs:
exists:users,email "bob@example.org"               => pass
unique:users,email "BOB@example.org"               => Field f must be unique
pgsql: same as SQLite
