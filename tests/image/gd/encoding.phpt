--TEST--
Qon\Image\Gd: save and render pick the encoder by extension, pass the quality and record the format written
--EXTENSIONS--
gd
--SKIPIF--
<?php if (!trim((string) shell_exec("command -v identify"))) die("skip ImageMagick not available");
--FILE--
<?php
require __DIR__ . "/../../include/image.inc";
new Qon\Di;
$dir = image_dir("gd-encoding");
$jpg = fixture($dir, "src.jpg", 60, 40);
$png = fixture($dir, "src.png", 60, 40);
$gif = fixture($dir, "src.gif", 60, 40);

// What plain gd writes for the same decoded picture.
function plain(string $src, string $encoder, ...$args): string {
    $im = str_ends_with($src, ".jpg") ? imagecreatefromjpeg($src) : (str_ends_with($src, ".png") ? imagecreatefrompng($src) : imagecreatefromgif($src));
    imagesavealpha($im, true);
    ob_start();
    $encoder($im, null, ...$args);
    return ob_get_clean();
}

echo "-- save: the extension picks the encoder, any case\n";
foreach ([[$png, "out.jpg"], [$png, "out.JPG"], [$png, "out.jpeg"], [$jpg, "out.png"], [$jpg, "out.Gif"], [$png, "noext"], [$gif, "noext"]] as [$src, $name]) {
    $g = new Qon\Image\Gd($src);
    $r = $g->save("$dir/$name");
    printf("%s -> %s: %s, file %s, type %d %s\n", basename($src), $name, var_export($r, true), identify("$dir/$name"), $g->getType(), $g->getMime());
    unlink("$dir/$name");
}
foreach (["out.BMP", "out.webp", "out.tar.gz"] as $name) {
    $g = new Qon\Image\Gd($png);
    try { $g->save("$dir/$name"); } catch (Qon\Exception $e) { echo $name, ": ", $e->getMessage(), ", written: ", var_export(file_exists("$dir/$name"), true), "\n"; }
}

echo "-- save: the bytes are those of the plain encoder with the quality the base passes\n";
foreach ([[], [0], [1], [30], [150]] as $q) {
    $g = new Qon\Image\Gd($jpg);
    $g->save("$dir/q.jpg", ...$q);
    $expected = plain($jpg, "imagejpeg", $q ? max(1, min($q[0], 100)) : 100);
    printf("jpeg quality %s: estimated %s, same bytes as plain gd: %s\n", $q ? $q[0] : "default",
        trim(shell_exec("identify -format %Q " . escapeshellarg("$dir/q.jpg"))), var_export(file_get_contents("$dir/q.jpg") === $expected, true));
}
$g = new Qon\Image\Gd($png);
$g->save("$dir/q.png", 10);
var_dump(file_get_contents("$dir/q.png") === plain($png, "imagepng", 9));
$g = new Qon\Image\Gd($gif);
$g->save("$dir/q.gif", 10);
var_dump(file_get_contents("$dir/q.gif") === plain($gif, "imagegif"));
// Without a quality the JPEG encoder gets none and uses its own default.
$g = new Qon\Image\Gd($jpg);
var_dump(call_protected($g, "doSave", "$dir/d.jpg"), file_get_contents("$dir/d.jpg") === plain($jpg, "imagejpeg"),
    trim(shell_exec("identify -format %Q " . escapeshellarg("$dir/d.jpg"))));

echo "-- save: a write that fails is no success\n";
mkdir("$dir/taken.png");
$g = new Qon\Image\Gd($jpg);
var_dump(@$g->save("$dir/taken.png"), $g->getType(), $g->getMime());
var_dump(@$g->save($dir), $g->getType());

echo "-- render\n";
$g = new Qon\Image\Gd($jpg);
$bytes = $g->render();
var_dump($bytes === plain($jpg, "imagejpeg", 100), $g->getType());
$bytes = $g->render("png");
var_dump(substr($bytes, 1, 3), $g->getType(), $g->getMime());
var_dump(substr($g->render("gif"), 0, 4), $g->getType());
$g = new Qon\Image\Gd($jpg);
var_dump($g->render("jpg", 150) === plain($jpg, "imagejpeg", 150), $g->render("jpeg", 20) === plain($jpg, "imagejpeg", 20));
try { $g->render("tiff"); } catch (Qon\Exception $e) { echo $e->getMessage(), "\n"; }
// The output buffer is closed again, also when the encoder fails.
class NoEncoder extends Qon\Image\Gd {
    protected function saveFunction(string $extension, int $quality) { return ["no_such_encoder", 3, 0]; }
}
$level = ob_get_level();
try { (new NoEncoder($png))->render(); } catch (RuntimeException $e) { echo $e->getMessage(), "\n"; }
var_dump(ob_get_level() === $level);

echo "-- saveFunction\n";
$g = new Qon\Image\Gd($png);
foreach (["jpg", "JPEG", "gif", "PNG", ""] as $ext) echo "'$ext': ", json_encode(call_protected($g, "saveFunction", $ext, 42)), "\n";
try { call_protected($g, "saveFunction", "Bmp", 42); } catch (Qon\Exception $e) { echo $e->getMessage(), "\n"; }
?>
--EXPECTF--
-- save: the extension picks the encoder, any case
src.png -> out.jpg: true, file JPEG 60x40, type 2 image/jpeg
src.png -> out.JPG: true, file JPEG 60x40, type 2 image/jpeg
src.png -> out.jpeg: true, file JPEG 60x40, type 2 image/jpeg
src.jpg -> out.png: true, file PNG 60x40, type 3 image/png
src.jpg -> out.Gif: true, file GIF 60x40, type 1 image/gif
src.png -> noext: true, file PNG 60x40, type 3 image/png
src.gif -> noext: true, file GIF 60x40, type 1 image/gif
out.BMP: Installed GD does not support BMP images, written: false
out.webp: Installed GD does not support webp images, written: false
out.tar.gz: Installed GD does not support gz images, written: false
-- save: the bytes are those of the plain encoder with the quality the base passes
jpeg quality default: estimated 100, same bytes as plain gd: true
jpeg quality 0: estimated 1, same bytes as plain gd: true
jpeg quality 1: estimated 1, same bytes as plain gd: true
jpeg quality 30: estimated 30, same bytes as plain gd: true
jpeg quality 150: estimated 100, same bytes as plain gd: true
bool(true)
bool(true)
bool(true)
bool(true)
string(2) "75"
-- save: a write that fails is no success
bool(false)
int(2)
string(10) "image/jpeg"
bool(false)
int(2)
-- render
bool(true)
int(2)
string(3) "PNG"
int(3)
string(9) "image/png"
string(4) "GIF8"
int(1)
bool(true)
bool(true)
Installed GD does not support tiff images
Call to undefined function no_such_encoder()
bool(true)
-- saveFunction
'jpg': ["imagejpeg",2,42]
'JPEG': ["imagejpeg",2,42]
'gif': ["imagegif",1,0]
'PNG': ["imagepng",3,9]
'': ["imagepng",3,9]
Installed GD does not support Bmp images
