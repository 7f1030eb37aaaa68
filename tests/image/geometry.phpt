--TEST--
Qon\Image: resize, crop, rotate and flip hand the driver exact sizes, offsets, angles and directions
--EXTENSIONS--
gd
--FILE--
<?php
require __DIR__ . "/../include/image.inc";
new Qon\Di;
$dir = image_dir("geometry");
$files = [];
foreach ([[400, 300], [380, 390], [100, 100]] as [$w, $h]) $files["{$w}x$h"] = fixture($dir, "{$w}x$h.png", $w, $h);
$I = Qon\Image::class;

function run(string $size, callable $op): string {
    global $files;
    $i = new RecordingImage($files[$size]);
    $r = $op($i);
    return ($r === $i ? "" : "NOT FLUENT ") . $i->last();
}

echo "-- resize\n";
$cases = [
    ["400x300", [100, 100, $I::AUTO]],
    ["400x300", [100, 100, $I::INVERSE]],
    ["400x300", [100, 100, $I::PRECISE]],
    ["400x300", [100, 100, $I::WIDTH]],
    ["400x300", [100, 100, $I::HEIGHT]],
    ["400x300", [100, 100, $I::NONE]],
    ["400x300", [100, 100]],
    ["400x300", [100, 100, 9]],
    ["400x300", [100]],
    ["400x300", [null, 100]],
    ["400x300", [null, null, $I::NONE]],
    ["400x300", [100, null, $I::NONE]],
    ["400x300", []],
    ["400x300", [200, 150, $I::AUTO]],
    ["400x300", [200, 150, $I::INVERSE]],
    ["400x300", [100, 50, $I::PRECISE]],
    ["400x300", [-100]],
    ["400x300", [-100, -100, $I::NONE]],
    ["400x300", [0, 0, $I::NONE]],
    ["380x390", [100, 100, $I::AUTO]],
    ["380x390", [100, 100, $I::INVERSE]],
    ["100x100", [400, 300, $I::AUTO]],
    ["400x300", [PHP_INT_MAX]],
    ["400x300", [PHP_INT_MIN, PHP_INT_MIN, $I::AUTO]],
];
foreach ($cases as [$size, $args]) {
    printf("%s resize(%s): %s\n", $size, implode(", ", array_map(fn($a) => var_export($a, true), $args)),
        run($size, fn($i) => $i->resize(...$args)));
}
// Operations chain on the size the hooks leave.
$i = new RecordingImage($files["400x300"]);
$i->resize(100)->crop(50, 50);
echo implode(" ", $i->calls), "\n";

echo "-- crop\n";
$cases = [
    [100, 100], [101, 100], [100, 100, true, true], [100, 100, -10, -20], [500, 400], [100, 100, 350, 250],
    [100, 100, 0, 0], [100, 100, false, false], [100, 100, "20", "30"], [100, 100, 10.0, 20.0], [100, 100, -10.5, -20.5],
    [100, 100, "-10", null],
    // boxes reaching past the near edge keep their part inside the image
    [100, 100, -350, -250], [100, 100, -399, 0], [400, 300, -50, 0],
];
foreach ($cases as $args) {
    printf("crop(%s): %s\n", implode(", ", array_map(fn($a) => var_export($a, true), $args)),
        run("400x300", fn($i) => $i->crop(...$args)));
}
echo "-- crop boxes with nothing inside the image\n";
foreach ([[0, 100], [100, -5], [100, 100, 400, 0], [100, 100, 0, 300], [100, 100, 500, 500], [100, 100, -500, 0], [400, 300, -450, 0],
          [100, 100, 0, -400], [PHP_INT_MIN, PHP_INT_MIN], [100, 100, PHP_INT_MAX, 0], [100, 100, 1e30, 0], [100, 100, -1e30, 0]] as $args) {
    try { echo run("400x300", fn($i) => $i->crop(...$args)), "\n"; }
    catch (Qon\Exception $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
}
try { run("400x300", fn($i) => $i->crop(100, 100, [], 0)); } catch (TypeError $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }

echo "-- rotate\n";
foreach ([0, 90, 180, 181, 270, 359, 360, 540, 541, -90, -180, -181, -270, -540, 720, PHP_INT_MAX, PHP_INT_MIN] as $d) {
    printf("rotate(%d): %s\n", $d, run("400x300", fn($i) => $i->rotate($d)));
}

echo "-- flip\n";
foreach ([11, 12, 0, 13, -11] as $d) printf("flip(%d): %s\n", $d, run("400x300", fn($i) => $i->flip($d)));

echo "-- argument parsing\n";
foreach ([fn($i) => $i->crop(100), fn($i) => $i->rotate("x"), fn($i) => $i->resize("wide"), fn($i) => $i->flip()] as $bad) {
    try { run("400x300", $bad); } catch (Error $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
}
?>
--EXPECT--
-- resize
400x300 resize(100, 100, 4): doResize(100, 75)
400x300 resize(100, 100, 5): doResize(133, 100)
400x300 resize(100, 100, 6): doResize(133, 100)
400x300 resize(100, 100, 2): doResize(100, 75)
400x300 resize(100, 100, 3): doResize(133, 100)
400x300 resize(100, 100, 1): doResize(100, 100)
400x300 resize(100, 100): doResize(100, 100)
400x300 resize(100, 100, 9): doResize(100, 100)
400x300 resize(100): doResize(100, 75)
400x300 resize(NULL, 100): doResize(133, 100)
400x300 resize(NULL, NULL, 1): doResize(400, 300)
400x300 resize(100, NULL, 1): doResize(100, 300)
400x300 resize(): doResize(1, 1)
400x300 resize(200, 150, 4): doResize(200, 150)
400x300 resize(200, 150, 5): doResize(200, 150)
400x300 resize(100, 50, 6): doResize(100, 75)
400x300 resize(-100): doResize(1, 1)
400x300 resize(-100, -100, 1): doResize(1, 1)
400x300 resize(0, 0, 1): doResize(400, 300)
380x390 resize(100, 100, 4): doResize(97, 100)
380x390 resize(100, 100, 5): doResize(100, 102)
100x100 resize(400, 300, 4): doResize(300, 300)
400x300 resize(9223372036854775807): doResize(9223372036854775807, 23058430092136940)
400x300 resize(-9223372036854775807-1, -9223372036854775807-1, 4): doResize(1, 1)
doResize(100, 75) doCrop(50, 50, 25.0, 13.0)
-- crop
crop(100, 100): doCrop(100, 100, 150.0, 100.0)
crop(101, 100): doCrop(101, 100, 150.0, 100.0)
crop(100, 100, true, true): doCrop(100, 100, 300, 200)
crop(100, 100, -10, -20): doCrop(100, 100, 290, 180)
crop(500, 400): doCrop(400, 300, 0.0, 0.0)
crop(100, 100, 350, 250): doCrop(50, 50, 350, 250)
crop(100, 100, 0, 0): doCrop(100, 100, 0, 0)
crop(100, 100, false, false): doCrop(100, 100, false, false)
crop(100, 100, '20', '30'): doCrop(100, 100, '20', '30')
crop(100, 100, 10.0, 20.0): doCrop(100, 100, 10.0, 20.0)
crop(100, 100, -10.5, -20.5): doCrop(100, 100, 289, 179)
crop(100, 100, '-10', NULL): doCrop(100, 100, 290, 100.0)
crop(100, 100, -350, -250): doCrop(50, 50, 0, 0)
crop(100, 100, -399, 0): doCrop(1, 100, 0, 0)
crop(400, 300, -50, 0): doCrop(350, 300, 0, 0)
-- crop boxes with nothing inside the image
Qon\Exception: The crop area is empty or lies outside the image
Qon\Exception: The crop area is empty or lies outside the image
Qon\Exception: The crop area is empty or lies outside the image
Qon\Exception: The crop area is empty or lies outside the image
Qon\Exception: The crop area is empty or lies outside the image
Qon\Exception: The crop area is empty or lies outside the image
Qon\Exception: The crop area is empty or lies outside the image
Qon\Exception: The crop area is empty or lies outside the image
Qon\Exception: The crop area is empty or lies outside the image
Qon\Exception: The crop area is empty or lies outside the image
Qon\Exception: The crop area is empty or lies outside the image
Qon\Exception: The crop area is empty or lies outside the image
TypeError: Unsupported operand types: int - array
-- rotate
rotate(0): doRotate(0)
rotate(90): doRotate(90)
rotate(180): doRotate(180)
rotate(181): doRotate(-179)
rotate(270): doRotate(-90)
rotate(359): doRotate(-1)
rotate(360): doRotate(0)
rotate(540): doRotate(180)
rotate(541): doRotate(-179)
rotate(-90): doRotate(-90)
rotate(-180): doRotate(-180)
rotate(-181): doRotate(179)
rotate(-270): doRotate(90)
rotate(-540): doRotate(-180)
rotate(720): doRotate(0)
rotate(9223372036854775807): doRotate(7)
rotate(-9223372036854775808): doRotate(-8)
-- flip
flip(11): doFlip(11)
flip(12): doFlip(12)
flip(0): doFlip(12)
flip(13): doFlip(12)
flip(-11): doFlip(12)
-- argument parsing
ArgumentCountError: Qon\Image::crop() expects at least 2 arguments, 1 given
TypeError: Qon\Image::rotate(): Argument #1 ($degrees) must be of type int, string given
TypeError: Qon\Image::resize(): Argument #1 ($width) must be of type ?int, string given
ArgumentCountError: Qon\Image::flip() expects exactly 1 argument, 0 given
