--TEST--
Qon\Image: sharpen, reflection, watermark and background clamp and resolve what reaches the driver
--EXTENSIONS--
gd
--FILE--
<?php
require __DIR__ . "/../include/image.inc";
new Qon\Di;
$dir = image_dir("effects");
$file = fixture($dir, "a.png", 400, 300);
$mark = new RecordingImage(fixture($dir, "mark.png", 100, 50));

function run(callable $op): string {
    global $file;
    $i = new RecordingImage($file);
    $r = $op($i);
    return ($r === $i ? "" : "NOT FLUENT ") . $i->last();
}
function show(string $call, callable $op): void { printf("%s: %s\n", $call, run($op)); }

echo "-- sharpen\n";
foreach ([0, 1, 25, 26, 100, 250, -5, PHP_INT_MIN] as $a) show("sharpen($a)", fn($i) => $i->sharpen($a));

echo "-- reflection\n";
show("reflection(500)", fn($i) => $i->reflection(500));
show("reflection(50)", fn($i) => $i->reflection(50));
show("reflection(50, 0)", fn($i) => $i->reflection(50, 0));
show("reflection(50, 150, true)", fn($i) => $i->reflection(50, 150, true));
show("reflection(300, -7, false)", fn($i) => $i->reflection(300, -7, false));
// No rows asked for: the driver is not bothered.
show("reflection()", fn($i) => $i->reflection());
show("reflection(null, 50, true)", fn($i) => $i->reflection(null, 50, true));
show("reflection(0)", fn($i) => $i->reflection(0));
show("reflection(-20)", fn($i) => $i->reflection(-20));

echo "-- watermark (400x300 image, 100x50 watermark)\n";
foreach ([[], [true, true], [1, 1], [-10, -20], [2, 2], [0, 0], [null, null, 0], [null, null, 50], [null, null, 500],
          [500, 400], [-1, -1], [PHP_INT_MIN, PHP_INT_MIN]] as $args) {
    show("watermark(w" . implode("", array_map(fn($a) => ", " . var_export($a, true), $args)) . ")",
        fn($i) => $i->watermark($mark, ...$args));
}
$big = new RecordingImage(fixture($dir, "big.png", 500, 350));
show("watermark(500x350, 1, -10)", fn($i) => $i->watermark($big, 1, -10));
// The watermark's size is asked of it by name.
class Stamp extends RecordingImage {
    public function getWidth() { return 40.9; }
    public function getHeight() { return "10"; }
}
show("watermark(stamp 40.9x'10', 1, -5)", fn($i) => $i->watermark(new Stamp($file), 1, -5));
try { run(fn($i) => $i->watermark(new stdClass)); } catch (TypeError $e) { echo $e->getMessage(), "\n"; }

echo "-- background\n";
foreach (["#FF8800", "ff8800", "#f80", "F80", "#fff", "#000000", "#12345", "112233445566", "##f80", "#AbCdEf"] as $c) {
    show("background('$c')", fn($i) => $i->background($c));
}
show("background('#f80', 0)", fn($i) => $i->background("#f80", 0));
show("background('#f80', 101)", fn($i) => $i->background("#f80", 101));
echo "- colours missing channels\n";
show("background('ff')", fn($i) => $i->background("ff"));
show("background('')", fn($i) => $i->background(""));
show("background('#')", fn($i) => $i->background("#"));
?>
--EXPECTF--
-- sharpen
sharpen(0): doSharpen(1)
sharpen(1): doSharpen(1)
sharpen(25): doSharpen(25)
sharpen(26): doSharpen(26)
sharpen(100): doSharpen(100)
sharpen(250): doSharpen(100)
sharpen(-5): doSharpen(1)
sharpen(-9223372036854775808): doSharpen(1)
-- reflection
reflection(500): doReflection(300, 100, false)
reflection(50): doReflection(50, 100, false)
reflection(50, 0): doReflection(50, 1, false)
reflection(50, 150, true): doReflection(50, 100, true)
reflection(300, -7, false): doReflection(300, 1, false)
reflection(): no hook called
reflection(null, 50, true): no hook called
reflection(0): no hook called
reflection(-20): no hook called
-- watermark (400x300 image, 100x50 watermark)
watermark(w): doWatermark(RecordingImage, 0, 0, 100)
watermark(w, true, true): doWatermark(RecordingImage, 300, 250, 100)
watermark(w, 1, 1): doWatermark(RecordingImage, 300, 250, 100)
watermark(w, -10, -20): doWatermark(RecordingImage, 290, 230, 100)
watermark(w, 2, 2): doWatermark(RecordingImage, 2, 2, 100)
watermark(w, 0, 0): doWatermark(RecordingImage, 0, 0, 100)
watermark(w, NULL, NULL, 0): doWatermark(RecordingImage, 0, 0, 1)
watermark(w, NULL, NULL, 50): doWatermark(RecordingImage, 0, 0, 50)
watermark(w, NULL, NULL, 500): doWatermark(RecordingImage, 0, 0, 100)
watermark(w, 500, 400): doWatermark(RecordingImage, 500, 400, 100)
watermark(w, -1, -1): doWatermark(RecordingImage, 299, 249, 100)
watermark(w, -9223372036854775807-1, -9223372036854775807-1): doWatermark(RecordingImage, -9223372036854775807-1, -9223372036854775807-1, 100)
watermark(500x350, 1, -10): doWatermark(RecordingImage, -100, -60, 100)
watermark(stamp 40.9x'10', 1, -5): doWatermark(Stamp, 359, 285, 100)
Qon\Image::watermark(): Argument #1 ($watermark) must be of type Qon\Image, stdClass given
-- background
background('#FF8800'): doBackground(255, 136, 0, 100)
background('ff8800'): doBackground(255, 136, 0, 100)
background('#f80'): doBackground(255, 136, 0, 100)
background('F80'): doBackground(255, 136, 0, 100)
background('#fff'): doBackground(255, 255, 255, 100)
background('#000000'): doBackground(0, 0, 0, 100)
background('#12345'): doBackground(18, 52, 5, 100)
background('112233445566'): doBackground(17, 34, 51, 100)

Deprecated: Invalid characters passed for attempted conversion, these have been ignored in %s on line %d

Notice: Undefined index: 2 in %s on line %d
background('##f80'): doBackground(15, 128, 0, 100)
background('#AbCdEf'): doBackground(171, 205, 239, 100)
background('#f80', 0): doBackground(255, 136, 0, 1)
background('#f80', 101): doBackground(255, 136, 0, 100)
- colours missing channels

Notice: Undefined index: 1 in %s on line %d

Notice: Undefined index: 2 in %s on line %d
background('ff'): doBackground(255, 0, 0, 100)

Notice: Undefined index: 0 in %s on line %d

Notice: Undefined index: 1 in %s on line %d

Notice: Undefined index: 2 in %s on line %d
background(''): doBackground(0, 0, 0, 100)

Notice: Undefined index: 0 in %s on line %d

Notice: Undefined index: 1 in %s on line %d

Notice: Undefined index: 2 in %s on line %d
background('#'): doBackground(0, 0, 0, 100)
