--TEST--
Qon\Image\Gd: sharpened, reflected, watermarked and backed pixels
--EXTENSIONS--
gd
--SKIPIF--
<?php if (!trim((string) shell_exec("command -v compare"))) die("skip ImageMagick not available");
--FILE--
<?php
require __DIR__ . "/../../include/image.inc";
new Qon\Di;
$dir = image_dir("gd-effects");
$png = fixture($dir, "src.png", 120, 90);
$jpg = fixture($dir, "src.jpg", 120, 90);
$src = imagecreatefrompng($png);
// A fully transparent picture with one opaque red pixel.
$clear = imagecreatetruecolor(20, 10);
imagealphablending($clear, false);
imagesavealpha($clear, true);
imagefill($clear, 0, 0, 127 << 24);
imagesetpixel($clear, 5, 5, 0xFF0000);
$clearFile = write_image($clear, "$dir/clear.png");

echo "-- sharpen: a 3x3 convolution whose centre steps with the amount\n";
foreach ([[1, 17], [12, 17], [13, 16], [25, 16], [26, 15], [50, 14], [88, 10], [100, 10]] as [$amount, $centre]) {
    $g = new Qon\Image\Gd($png);
    $g->sharpen($amount);
    $expected = imagecreatefrompng($png);
    imageconvolution($expected, [[-1, -1, -1], [-1, $centre, -1], [-1, -1, -1]], $centre - 8, 0);
    printf("sharpen(%d): centre %d gives the same pixels: %s, pixels changed %s, %dx%d\n", $amount, $centre,
        var_export(gd_diff(gd_of($g), $expected) === "0", true), gd_diff(gd_of($g), $src), $g->getWidth(), $g->getHeight());
}

$a = new Qon\Image\Gd($png);
$b = new Qon\Image\Gd($png);
echo "sharpen(25) and sharpen(26) differ in ", gd_diff(gd_of($a->sharpen(25)), gd_of($b->sharpen(26))), " pixels\n";

echo "-- reflection: the picture on top, its mirrored bottom rows below\n";
foreach ([[30, 100, false], [90, 40, true]] as [$h, $o, $fade]) {
    $g = new Qon\Image\Gd($png);
    $g->reflection($h, $o, $fade)->save("$dir/refl.png");
    $top = imagecrop(gd_of($g), ["x" => 0, "y" => 0, "width" => 120, "height" => 90]);
    printf("reflection(%d, %d, %s): %dx%d, file %s, top rows differ from the picture in %s pixels\n", $h, $o, var_export($fade, true),
        $g->getWidth(), $g->getHeight(), identify("$dir/refl.png"), gd_diff($top, $src));
}
// At full opacity the first reflected row is the picture's bottom row.
$g = new Qon\Image\Gd($jpg);
$g->reflection(10);
$im = gd_of($g);
$same = true;
for ($x = 0; $x < 120; $x++) $same = $same && imagecolorat($im, $x, 90) === imagecolorat($im, $x, 89);
var_dump($same);
// Row by row the alpha rises (or, fading in, falls) in even steps.
foreach ([[10, 100, false], [10, 100, true], [4, 50, false], [4, 50, true]] as [$h, $o, $fade]) {
    $g = new Qon\Image\Gd($jpg);
    $g->reflection($h, $o, $fade);
    $alphas = [];
    for ($y = 90; $y < 90 + $h; $y++) $alphas[] = rgba(gd_of($g), 60, $y)[3];
    printf("reflection(%d, %d, %s) row alphas: %s\n", $h, $o, var_export($fade, true), implode(" ", $alphas));
}
// No rows: nothing changes, and nothing is divided by zero.
$g = new Qon\Image\Gd($png);
foreach ([0, -5] as $h) call_protected($g, "doReflection", $h, 100, false);
var_dump($g->getHeight(), is_string(gd_of($g)));

echo "-- watermark\n";
$markFile = write_image(picture(40, 30), "$dir/mark.png");
// Full opacity: the watermark's own transparency, as plain gd copies it.
$g = new Qon\Image\Gd($jpg);
$g->watermark(new Qon\Image\Gd($markFile), 10, 20);
$expected = imagecreatefromjpeg($jpg);
imagealphablending($expected, true);
imagecopy($expected, imagecreatefrompng($markFile), 10, 20, 0, 0, 40, 30);
echo "opacity 100: differing from plain imagecopy ", gd_diff(gd_of($g), $expected), ", size ", $g->getWidth(), "x", $g->getHeight(), "\n";
// Half opacity: an opaque red over opaque blue comes out about half way.
$red = imagecreatetruecolor(10, 10);
imagefill($red, 0, 0, 0xFF0000);
$redFile = write_image($red, "$dir/red.png");
$blue = imagecreatetruecolor(30, 30);
imagefill($blue, 0, 0, 0x0000FF);
$blueFile = write_image($blue, "$dir/blue.png");
foreach ([100, 75, 50, 25, 1] as $o) {
    $g = new Qon\Image\Gd($blueFile);
    $g->watermark(new Qon\Image\Gd($redFile), 5, 5, $o);
    printf("opacity %d: inside %s, outside %s\n", $o, json_encode(rgba(gd_of($g), 8, 8)), json_encode(rgba(gd_of($g), 20, 20)));
}
// Partly outside: clipped, sizes unchanged.
foreach ([[25, 25], [-5, -5], [1, 1], [100, 100]] as [$x, $y]) {
    $g = new Qon\Image\Gd($blueFile);
    $mark = new Qon\Image\Gd($redFile);
    $g->watermark($mark, $x, $y);
    $reds = 0;
    for ($py = 0; $py < 30; $py++) for ($px = 0; $px < 30; $px++) $reds += imagecolorat(gd_of($g), $px, $py) === 0xFF0000;
    printf("watermark at %d,%d: %d red pixels, image %dx%d, watermark %dx%d\n", $x, $y, $reds, $g->getWidth(), $g->getHeight(), $mark->getWidth(), $mark->getHeight());
}

// The driver itself clips a watermark reaching past the near edges.
$g = new Qon\Image\Gd($blueFile);
call_protected($g, "doWatermark", new Qon\Image\Gd($redFile), -5, -5, 100);
$reds = 0;
for ($py = 0; $py < 30; $py++) for ($px = 0; $px < 30; $px++) $reds += imagecolorat(gd_of($g), $px, $py) === 0xFF0000;
echo "doWatermark at -5,-5: $reds red pixels\n";

echo "-- background\n";
foreach ([100, 50, 1] as $o) {
    $g = new Qon\Image\Gd($clearFile);
    $g->background("#00ff00", $o);
    printf("opacity %d: transparent pixel %s, opaque pixel %s, %dx%d\n", $o, json_encode(rgba(gd_of($g), 0, 0)),
        json_encode(rgba(gd_of($g), 5, 5)), $g->getWidth(), $g->getHeight());
}
// Half-transparent pixels are blended over the colour, as plain gd does.
$g = new Qon\Image\Gd($png);
$g->background("f80");
$expected = imagecreatetruecolor(120, 90);
imagefilledrectangle($expected, 0, 0, 120, 90, 0xFF8800);
imagealphablending($expected, true);
imagecopy($expected, imagecreatefrompng($png), 0, 0, 0, 0, 120, 90);
echo "over #f80: differing from plain gd ", gd_diff(gd_of($g), $expected), ", band pixel ", json_encode(rgba(gd_of($g), 60, 75)), "\n";
?>
--EXPECT--
-- sharpen: a 3x3 convolution whose centre steps with the amount
sharpen(1): centre 17 gives the same pixels: true, pixels changed 3849, 120x90
sharpen(12): centre 17 gives the same pixels: true, pixels changed 3849, 120x90
sharpen(13): centre 16 gives the same pixels: true, pixels changed 3849, 120x90
sharpen(25): centre 16 gives the same pixels: true, pixels changed 3849, 120x90
sharpen(26): centre 15 gives the same pixels: true, pixels changed 3849, 120x90
sharpen(50): centre 14 gives the same pixels: true, pixels changed 3849, 120x90
sharpen(88): centre 10 gives the same pixels: true, pixels changed 5536, 120x90
sharpen(100): centre 10 gives the same pixels: true, pixels changed 5536, 120x90
sharpen(25) and sharpen(26) differ in 295 pixels
-- reflection: the picture on top, its mirrored bottom rows below
reflection(30, 100, false): 120x120, file PNG 120x120, top rows differ from the picture in 0 pixels
reflection(90, 40, true): 120x180, file PNG 120x180, top rows differ from the picture in 0 pixels
bool(true)
reflection(10, 100, false) row alphas: 0 12 25 38 50 63 76 88 101 114
reflection(10, 100, true) row alphas: 127 114 101 88 76 63 50 38 25 12
reflection(4, 50, false) row alphas: 64 79 95 111
reflection(4, 50, true) row alphas: 127 111 95 79
int(90)
bool(true)
-- watermark
opacity 100: differing from plain imagecopy 0, size 120x90
opacity 100: inside [255,0,0,0], outside [0,0,255,0]
opacity 75: inside [190,0,64,0], outside [0,0,255,0]
opacity 50: inside [126,0,128,0], outside [0,0,255,0]
opacity 25: inside [64,0,190,0], outside [0,0,255,0]
opacity 1: inside [2,0,252,0], outside [0,0,255,0]
watermark at 25,25: 25 red pixels, image 30x30, watermark 10x10
watermark at -5,-5: 100 red pixels, image 30x30, watermark 10x10
watermark at 1,1: 100 red pixels, image 30x30, watermark 10x10
watermark at 100,100: 0 red pixels, image 30x30, watermark 10x10
doWatermark at -5,-5: 25 red pixels
-- background
opacity 100: transparent pixel [0,255,0,0], opaque pixel [255,0,0,0], 20x10
opacity 50: transparent pixel [0,255,0,64], opaque pixel [255,0,0,0], 20x10
opacity 1: transparent pixel [0,255,0,126], opaque pixel [255,0,0,0], 20x10
over #f80: differing from plain gd 0, band pixel [128,68,126,0]
