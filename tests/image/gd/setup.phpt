--TEST--
Qon\Image\Gd: the one-time check, construction, decoding on first use and release
--EXTENSIONS--
gd
--FILE--
<?php
require __DIR__ . "/../../include/image.inc";
new Qon\Di;
$dir = image_dir("gd-setup");
foreach (["a.jpg", "a.png", "a.gif", "a.webp", "a.bmp"] as $name) fixture($dir, $name, 40, 30);

$checked = fn() => (new ReflectionProperty(Qon\Image::class, "checked"))->getValue();
$bundled = fn() => (new ReflectionProperty(Qon\Image\Gd::class, "bundled"))->getValue();

echo "-- the check runs once per request, for the first driver\n";
var_dump($checked(), $bundled());
class Counting extends Qon\Image\Gd {
    public static int $checks = 0;
    public static bool $fail = false;
    public static function check() {
        self::$checks++;
        if (self::$fail) throw new Qon\Exception("check failed");
        return parent::check();
    }
}
Counting::$fail = true;
try { new Counting("$dir/no-such-file"); } catch (Qon\Exception $e) { echo $e->getMessage(), "\n"; }
var_dump($checked());    // a failed check is run again next time
Counting::$fail = false;
new Counting("$dir/a.png");
new Counting("$dir/a.png");
new Qon\Image\Gd("$dir/a.png");
var_dump(Counting::$checks, $checked(), $bundled() === (defined("GD_BUNDLED") ? 1 : null), Qon\Image\Gd::check());

echo "-- construction chooses the decoder and decodes nothing\n";
foreach (["a.jpg", "a.png", "a.gif"] as $name) {
    $g = new Qon\Image\Gd("$dir/$name");
    $p = [prop_of($g, "createFunction"), gd_of($g) === $g->getFile()];
    printf("%s: %s %dx%d type %d %s, %s, image holds the path: %s\n", $name, get_class($g), $g->getWidth(),
        $g->getHeight(), $g->getType(), $g->getMime(), $p[0], var_export($p[1], true));
}
foreach (["a.webp", "a.bmp"] as $name) {
    try { new Qon\Image\Gd("$dir/$name"); } catch (Qon\Exception $e) { echo $name, ": ", $e->getMessage(), "\n"; }
}

echo "-- decoding happens once, on the first operation that needs pixels\n";
class Loads extends Qon\Image\Gd {
    public int $loads = 0, $decodes = 0;
    protected function loadImage() {
        $this->loads++;
        if (!gd_of($this) instanceof GdImage) $this->decodes++;
        return parent::loadImage();
    }
}
$g = new Loads("$dir/a.jpg");
$g->getWidth(); $g->getMime();
var_dump($g->loads, is_string(gd_of($g)));
$g->resize(20)->crop(10, 10)->sharpen(10);
var_dump($g->loads, $g->decodes, gd_of($g) instanceof GdImage, imageistruecolor(gd_of($g)), $g->getWidth(), $g->getHeight());

echo "-- loadImage stores the picture with alpha saving on\n";
$g = new Qon\Image\Gd("$dir/a.gif");
call_protected($g, "loadImage");
$first = gd_of($g);
call_protected($g, "loadImage");
var_dump($first instanceof GdImage, $first === gd_of($g));

echo "-- create gives a true-colour canvas, blending off\n";
$c = call_protected($g, "create", 7, 5);
var_dump(imagesx($c), imagesy($c), imageistruecolor($c), imagealphablending($c, false));
try { call_protected($g, "create", 0, 5); } catch (ValueError $e) { echo $e->getMessage(), "\n"; }

echo "-- the destructor releases a decoded picture and leaves a path alone\n";
$never = new Qon\Image\Gd("$dir/a.png");
$never->__destruct();
var_dump(is_string(gd_of($never)));
unset($never, $g);
echo "done\n";
?>
--EXPECTF--
-- the check runs once per request, for the first driver
bool(false)
NULL
check failed
bool(false)
int(2)
bool(true)
bool(true)
bool(true)
-- construction chooses the decoder and decodes nothing
a.jpg: Qon\Image\Gd 40x30 type 2 image/jpeg, imagecreatefromjpeg, image holds the path: true
a.png: Qon\Image\Gd 40x30 type 3 image/png, imagecreatefrompng, image holds the path: true
a.gif: Qon\Image\Gd 40x30 type 1 image/gif, imagecreatefromgif, image holds the path: true
a.webp: Installed GD does not support webp images
a.bmp: Installed GD does not support bmp images
-- decoding happens once, on the first operation that needs pixels
int(0)
bool(true)
int(3)
int(1)
bool(true)
bool(true)
int(10)
int(10)
-- loadImage stores the picture with alpha saving on
bool(true)
bool(true)
-- create gives a true-colour canvas, blending off
int(7)
int(5)
bool(true)
bool(true)
imagecreatetruecolor(): Argument #1 ($width) must be greater than 0
-- the destructor releases a decoded picture and leaves a path alone
bool(true)
done
