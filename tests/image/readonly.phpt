--TEST--
Qon\Image: save refuses a file or a directory that the user cannot write, before the driver is called
--EXTENSIONS--
gd
--SKIPIF--
<?php
// The check runs in a process of a user without privileges, which the
// memory checker's log file does not admit.
if (getenv("USE_ZEND_ALLOC") === "0") die("skip not under the memory checker");
if (trim((string) shell_exec("id -u")) === "0" && !trim((string) shell_exec("command -v setpriv"))) die("skip setpriv not available");
--FILE--
<?php
require __DIR__ . "/../include/image.inc";
$dir = image_dir("readonly");
chmod($dir, 0755);
mkdir("$dir/locked");
$locked = fixture($dir, "locked/ro.png", 10, 10);
if (trim((string) shell_exec("id -u")) !== "0") {
    chmod($locked, 0444);
    chmod("$dir/locked", 0555);
}
echo str_replace($dir, "DIR", run_unprivileged(sprintf('
require %s;
new Qon\Di;
foreach ([%s, %s] as $target) {
    $i = new RecordingImage(%s);
    try { $i->save($target); echo "saved\n"; }
    catch (Qon\Exception $e) { echo $e->getMessage(), " (", $i->last(), ")\n"; }
}', var_export(__DIR__ . "/../include/image.inc", true), var_export($locked, true), var_export("$dir/locked/new.png", true),
   var_export($locked, true))));
chmod("$dir/locked", 0755);

?>
--EXPECT--
File must be writable: DIR/locked/ro.png (no hook called)
Directory must be writable: DIR/locked (no hook called)
