--TEST--
Qon\Db: the driver it keeps or builds, and forwarding
--EXTENSIONS--
pdo_sqlite
--FILE--
<?php
$driver = new Qon\Db\Driver\Pdo('sqlite::memory:');
$db = new Qon\Db($driver, 'ignored', 1, 'x');
var_dump($db->getDriver() === $driver, $db->getId(), $db->getType());
// a DSN given whole is used unchanged; parts are joined after the prefix
$file = sys_get_temp_dir() . '/qon-db-facade-' . md5(__DIR__) . '.sqlite';
@unlink($file);
$db = new Qon\Db("sqlite:$file");
var_dump($db->getDriverName(), file_exists($file));
@unlink($file);
foreach (['mysql', 'pgsql', 'oci', 'OCI'] as $dsn) {
    try { new Qon\Db($dsn, 'h', 0); } catch (PDOException $e) { echo $dsn, ': ', $e->getMessage(), "\n"; }
}
$none = new Qon\Db(null);
var_dump($none->getDriver(), $none->findOne('users'));
var_dump($db->nope(1));
var_dump($db->__call('getId'), $db->__call('getId', 'x'), $db->__call('getId', []));
var_dump($db->setDriver(5) === $db, $db->getDriver(), $db->getId());
try { new Qon\Db('sqlite::memory:', null, null, null, null, null, null); } catch (TypeError $e) { echo "TypeError\n"; }
try { (new Qon\Db($driver))->findOne(); } catch (ArgumentCountError $e) { echo "ArgumentCountError\n"; }
?>
--EXPECTF--
bool(true)
string(2) "id"
string(3) "SQL"
string(6) "sqlite"
bool(true)
mysql: %s
pgsql: %s
oci: could not find driver
OCI: could not find driver

Warning: Qon\Db::__call(): first array member is not a valid class name or object in %s on line %d
NULL
NULL

Warning: Qon\Db::__call(): class Qon\Db\Driver\Pdo does not have a method "nope" in %s on line %d
NULL

Warning: Qon\Db::__call(): Invalid arguments supplied for getId() in %s on line %d

Warning: Qon\Db::__call(): Invalid arguments supplied for getId() in %s on line %d
NULL
NULL
string(2) "id"

Warning: Qon\Db::__call(): first array member is not a valid class name or object in %s on line %d
bool(true)
int(5)
NULL
TypeError
ArgumentCountError
