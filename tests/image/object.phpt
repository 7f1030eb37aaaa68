--TEST--
Qon\Image: factory, construction from a file, getters and the string form
--EXTENSIONS--
gd
--FILE--
<?php
require __DIR__ . "/../include/image.inc";
new Qon\Di;
$dir = image_dir("object");
fixture($dir, "a.png", 40, 30);
fixture($dir, "a.jpg", 40, 30);
file_put_contents("$dir/text.txt", "not an image");

echo "-- factory: the GD driver by default\n";
foreach ([["$dir/a.png"], ["$dir/a.png", null], ["$dir/a.png", ""], ["$dir/a.png", "Qon\\Image\\Gd"]] as $args) {
    echo get_class(Qon\Image::factory(...$args)), "\n";
}
echo get_class(Qon\Image::factory("$dir/a.png", "RecordingImage")), "\n";

class NotAnImage { public function __construct(...$args) { echo "constructed with ", json_encode($args), "\n"; } }
try { Qon\Image::factory("$dir/a.png", "NotAnImage"); } catch (Qon\Exception $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
try { Qon\Image::factory("$dir/a.png", "NoSuchDriver"); } catch (Error $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
try { Qon\Image::factory("$dir/a.png", "Qon\\Image"); } catch (Error $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
class FailingDriver extends RecordingImage {
    public function __construct($f) { throw new LogicException("refused $f"); }
    public function __destruct() { echo "destructor ran\n"; }
}
try { Qon\Image::factory("x", "FailingDriver"); } catch (LogicException $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }

echo "-- construction measures the file; a relative path becomes absolute\n";
chdir($dir);
foreach (["a.png", "./a.jpg"] as $name) {
    $i = new RecordingImage($name);
    var_dump($i->getFile() === "$dir/" . basename($name), $i->getWidth(), $i->getHeight(), $i->getType(), $i->getMime());
}
var_dump($i->calls);   // nothing is decoded or changed by construction

echo "-- files that are not images\n";
foreach (["text.txt", "missing.png", "", $dir] as $name) {
    try { new RecordingImage($name); echo "constructed\n"; }
    catch (Qon\Exception $e) { echo str_replace($dir, "DIR", $e->getMessage()), "|\n"; }
}

echo "-- an error handler turning warnings into Qon\\Exception changes nothing\n";
set_error_handler(function ($no, $str) { throw new Qon\Exception($str); });
try { new RecordingImage($dir); } catch (Qon\Exception $e) { echo str_replace($dir, "DIR", $e->getMessage()), "|\n"; }
set_error_handler(function ($no, $str) { throw new RuntimeException($str); });
try { new RecordingImage($dir); } catch (RuntimeException $e) { echo get_class($e), "\n"; }
restore_error_handler();
restore_error_handler();

echo "-- the string form is render()\n";
$i = new RecordingImage("a.png");
var_dump((string) $i, $i->last());
$g = new Qon\Image\Gd("a.png");
var_dump((string) $g === $g->render());
class BadRender extends RecordingImage {
    public function render(?string $type = null, int $quality = 100) { throw new Qon\Exception("no bytes"); }
}
var_dump((string) new BadRender("a.png"));
class WorseRender extends RecordingImage {
    public function render(?string $type = null, int $quality = 100) { throw new LogicException("other"); }
}
try { echo new WorseRender("a.png"); } catch (LogicException $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }

echo "-- constants\n";
$r = new ReflectionClass(Qon\Image::class);
echo json_encode($r->getConstants()), "\n";
var_dump($r->isAbstract());
?>
--EXPECTF--
-- factory: the GD driver by default
Qon\Image\Gd
Qon\Image\Gd
Qon\Image\Gd
Qon\Image\Gd
RecordingImage
constructed with ["%s\/a.png"]
Qon\Exception: Driver must be an Image
Error: Class "NoSuchDriver" not found
Error: Cannot instantiate abstract class Qon\Image
LogicException: refused x
-- construction measures the file; a relative path becomes absolute
bool(true)
int(40)
int(30)
int(3)
string(9) "image/png"
bool(true)
int(40)
int(30)
int(2)
string(10) "image/jpeg"
array(0) {
}
-- files that are not images
Not an image or invalid image: DIR/text.txt|
Not an image or invalid image: |

Notice: getimagesize(): Read of %d bytes failed with errno=21 Is a directory in %s on line %d

Notice: getimagesize(): Error reading from %s! in %s on line %d
Not an image or invalid image: DIR|

Notice: getimagesize(): Read of %d bytes failed with errno=21 Is a directory in %s on line %d

Notice: getimagesize(): Error reading from %s! in %s on line %d
Not an image or invalid image: DIR|
-- an error handler turning warnings into Qon\Exception changes nothing
Not an image or invalid image: DIR|
RuntimeException
-- the string form is render()
string(13) "rendered  100"
string(17) "doRender('', 100)"
bool(true)
string(0) ""
LogicException: other
-- constants
{"NONE":1,"WIDTH":2,"HEIGHT":3,"AUTO":4,"INVERSE":5,"PRECISE":6,"HORIZONTAL":11,"VERTICAL":12}
bool(true)
