--TEST--
Qon\Image\Gd: without the gd extension the driver refuses to start, and checks again next time
--FILE--
<?php
// A PHP process without its ini files, so without gd.
$code = <<<'PHP'
new Qon\Di;
$file = tempnam(sys_get_temp_dir(), "qon");
file_put_contents($file, base64_decode("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGP4z8AAAAMBAQDJ/pLvAAAAAElFTkSuQmCC"));
var_dump(extension_loaded("gd"));
for ($i = 0; $i < 2; $i++) {
    try { new Qon\Image\Gd($file); } catch (Qon\Exception $e) { echo $e->getMessage(), "\n"; }
}
var_dump((new ReflectionProperty(Qon\Image::class, "checked"))->getValue());
// The base class measures files without gd.
class Plain extends Qon\Image {
    protected function doResize($w, $h) {} protected function doCrop($w, $h, $x, $y) {} protected function doRotate($d) {}
    protected function doFlip($d) {} protected function doSharpen($a) {} protected function doReflection($h, $o, $f) {}
    protected function doWatermark(Qon\Image $i, $x, $y, $o) {} protected function doBackground($r, $g, $b, $o) {}
    protected function doSave($f, $q): bool { return true; } protected function doRender($t, $q): string { return ""; }
}
$p = new Plain($file);
echo $p->getWidth(), "x", $p->getHeight(), " ", $p->getMime(), "\n";
unlink($file);
PHP;
$process = proc_open([PHP_BINARY, "-n", "-d", "extension=" . getenv("QON_SO"), "-r", $code], [1 => ["pipe", "w"], 2 => ["pipe", "w"]], $pipes);
echo stream_get_contents($pipes[1]), stream_get_contents($pipes[2]);
proc_close($process);
?>
--EXPECT--
bool(false)
GD is either not installed or not enabled, check your configuration
GD is either not installed or not enabled, check your configuration
bool(false)
1x1 image/png
