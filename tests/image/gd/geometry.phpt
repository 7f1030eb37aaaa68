--TEST--
Qon\Image\Gd: resized, cropped, rotated and flipped pixels and sizes
--EXTENSIONS--
gd
--SKIPIF--
<?php if (!trim((string) shell_exec("command -v identify && command -v compare"))) die("skip ImageMagick not available");
--FILE--
<?php
require __DIR__ . "/../../include/image.inc";
new Qon\Di;
$dir = image_dir("gd-geometry");
$png = fixture($dir, "src.png", 400, 300);
$jpg = fixture($dir, "src.jpg", 400, 300);
$src = imagecreatefrompng($png);
imagesavealpha($src, true);

// The resize that plain gd gives with the same calls: a 1:1 true-colour copy
// first unless the picture shrinks to half or less, then the resampling.
function plain_resize(GdImage $im, int $w, int $h): GdImage {
    $canvas = fn($w, $h) => (function ($c) { imagealphablending($c, false); imagesavealpha($c, true); return $c; })(imagecreatetruecolor($w, $h));
    [$W, $H] = [imagesx($im), imagesy($im)];
    if ($w > $W / 2 && $h > $H / 2) { $c = $canvas($W, $H); imagecopyresized($c, $im, 0, 0, 0, 0, $W, $H, $W, $H); $im = $c; }
    $c = $canvas($w, $h);
    imagecopyresampled($c, $im, 0, 0, 0, 0, $w, $h, $W, $H);
    return $c;
}

echo "-- resize: exact sizes on disk, the pixels of plain gd\n";
foreach ([[100, null, null], [null, 100, null], [100, 100, Qon\Image::PRECISE], [300, 250, Qon\Image::NONE],
          [800, 600, Qon\Image::NONE], [400, 300, Qon\Image::NONE], [200, 150, Qon\Image::NONE], [201, 151, Qon\Image::NONE], [1, 1, Qon\Image::NONE]] as [$w, $h, $m]) {
    $g = new Qon\Image\Gd($png);
    $g->resize($w, $h, $m)->save("$dir/r.png");
    $expected = plain_resize($src, $g->getWidth(), $g->getHeight());
    printf("resize(%s, %s, %s): %dx%d, file %s, differing pixels %s\n", var_export($w, true), var_export($h, true), var_export($m, true),
        $g->getWidth(), $g->getHeight(), identify("$dir/r.png"), gd_diff(gd_of($g), $expected));
}
// Resizing to the current size keeps every pixel.
$g = new Qon\Image\Gd($png);
$g->resize(400, 300, Qon\Image::NONE);
echo "same size: ", gd_diff(gd_of($g), $src), " differing pixels, true colour ", var_export(imageistruecolor(gd_of($g)), true), "\n";
// Halving keeps the layout: red block at the top left, blue band below.
$g = new Qon\Image\Gd($png);
$g->resize(200)->save("$dir/half.png");
$im = gd_of($g);
echo json_encode([rgba($im, 10, 10), rgba($im, 150, 20), rgba($im, 100, 120)]), "\n";

echo "-- crop: the region at the offsets, pixel for pixel\n";
foreach ([[[100, 80, null, null], 150, 110], [[100, 80, 0, 0], 0, 0], [[100, 80, true, true], 300, 220], [[100, 80, -10, -20], 290, 200],
          [[100, 100, 350, 250], 350, 250], [[500, 400, null, null], 0, 0], [[150, 120, -250, -200], 0, 0]] as [$args, $x, $y]) {
    $g = new Qon\Image\Gd($png);
    $g->crop(...$args);
    [$w, $h] = [$g->getWidth(), $g->getHeight()];
    $expected = imagecrop($src, ["x" => $x, "y" => $y, "width" => $w, "height" => $h]);
    printf("crop(%s): %dx%d, differing from imagecrop at %d,%d: %s\n", implode(", ", array_map(fn($a) => var_export($a, true), $args)),
        $w, $h, $x, $y, gd_diff(gd_of($g), $expected));
}

echo "-- rotate: a quarter turn moves every pixel clockwise\n";
$small = write_image(picture(40, 30), "$dir/small.png");
$s = imagecreatefrompng($small);
foreach ([90, -90, 270, 180, -180, 0, 360] as $d) {
    $g = new Qon\Image\Gd($small);
    $g->rotate($d);
    $im = gd_of($g);
    [$w, $h] = [$g->getWidth(), $g->getHeight()];
    $wrong = 0;
    for ($y = 0; $y < $h; $y++) for ($x = 0; $x < $w; $x++) {
        [$sx, $sy] = match (($d % 360 + 360) % 360) { 90 => [$y, 29 - $x], 270 => [39 - $y, $x], 180 => [39 - $x, 29 - $y], 0 => [$x, $y] };
        if (imagecolorat($im, $x, $y) !== imagecolorat($s, $sx, $sy)) $wrong++;
    }
    printf("rotate(%d): %dx%d (image %dx%d), misplaced pixels %d\n", $d, $w, $h, imagesx($im), imagesy($im), $wrong);
}
// A palette picture (every GIF is one) turns the same way, into true colour;
// gd's own half turn of a palette image would damage the process's memory.
$pal = imagecreate(5, 3);
$colours = [imagecolorallocate($pal, 255, 0, 0), imagecolorallocate($pal, 0, 255, 0), imagecolorallocate($pal, 0, 0, 255)];
for ($y = 0; $y < 3; $y++) for ($x = 0; $x < 5; $x++) imagesetpixel($pal, $x, $y, $colours[($x + 2 * $y) % 3]);
imagegif($pal, "$dir/pal.gif");
$p = imagecreatefromgif("$dir/pal.gif");
$colour = fn(GdImage $im, int $x, int $y) => array_slice(imagecolorsforindex($im, imagecolorat($im, $x, $y)), 0, 3);
foreach ([180, -180, 540, 90] as $d) {
    $g = new Qon\Image\Gd("$dir/pal.gif");
    $g->rotate($d);
    $im = gd_of($g);
    [$w, $h] = [$g->getWidth(), $g->getHeight()];
    $wrong = 0;
    for ($y = 0; $y < $h; $y++) for ($x = 0; $x < $w; $x++) {
        [$sx, $sy] = $d === 90 ? [$y, 2 - $x] : [4 - $x, 2 - $y];
        if ($colour($im, $x, $y) !== $colour($p, $sx, $sy)) $wrong++;
    }
    $g->save("$dir/pal-out.gif");
    printf("GIF rotate(%d): %dx%d, true colour %s, misplaced pixels %d, saved %s\n", $d, $w, $h,
        var_export(imageistruecolor($im), true), $wrong, identify("$dir/pal-out.gif"));
}
$g = new Qon\Image\Gd($jpg);
$g->rotate(45)->save("$dir/r45.png");
$im = gd_of($g);
printf("rotate(45): %dx%d, file %s, corner alphas %s, centre alpha %d\n", $g->getWidth(), $g->getHeight(), identify("$dir/r45.png"),
    json_encode(array_map(fn($p) => rgba($im, ...$p)[3], [[0, 0], [$g->getWidth() - 1, 0], [0, $g->getHeight() - 1], [$g->getWidth() - 1, $g->getHeight() - 1]])),
    rgba($im, intdiv($g->getWidth(), 2), intdiv($g->getHeight(), 2))[3]);

echo "-- flip: the mirror of plain gd, and back again\n";
foreach ([[Qon\Image::HORIZONTAL, IMG_FLIP_HORIZONTAL], [Qon\Image::VERTICAL, IMG_FLIP_VERTICAL]] as [$dir_, $mode]) {
    $g = new Qon\Image\Gd($png);
    $g->flip($dir_);
    $expected = imagecreatefrompng($png);
    imageflip($expected, $mode);
    printf("flip(%d): %dx%d, differing from imageflip %s, from the original %s", $dir_, $g->getWidth(), $g->getHeight(),
        gd_diff(gd_of($g), $expected), gd_diff(gd_of($g), $src));
    $g->flip($dir_);
    echo ", twice: differing from the original ", gd_diff(gd_of($g), $src), "\n";
}
foreach ([[1, 30, Qon\Image::HORIZONTAL], [40, 1, Qon\Image::VERTICAL]] as [$w, $h, $d]) {
    $thin = write_image(picture($w, $h, false), "$dir/thin.png");
    $g = new Qon\Image\Gd($thin);
    $g->flip($d);
    printf("%dx%d flip(%d): plain copy, differing pixels %s\n", $w, $h, $d, gd_diff(gd_of($g), imagecreatefrompng($thin)));
}
?>
--EXPECT--
-- resize: exact sizes on disk, the pixels of plain gd
resize(100, NULL, NULL): 100x75, file PNG 100x75, differing pixels 0
resize(NULL, 100, NULL): 133x100, file PNG 133x100, differing pixels 0
resize(100, 100, 6): 133x100, file PNG 133x100, differing pixels 0
resize(300, 250, 1): 300x250, file PNG 300x250, differing pixels 0
resize(800, 600, 1): 800x600, file PNG 800x600, differing pixels 0
resize(400, 300, 1): 400x300, file PNG 400x300, differing pixels 0
resize(200, 150, 1): 200x150, file PNG 200x150, differing pixels 0
resize(201, 151, 1): 201x151, file PNG 201x151, differing pixels 0
resize(1, 1, 1): 1x1, file PNG 1x1, differing pixels 0
same size: 0 differing pixels, true colour true
[[255,0,0,0],[192,34,96,0],[0,0,255,64]]
-- crop: the region at the offsets, pixel for pixel
crop(100, 80, NULL, NULL): 100x80, differing from imagecrop at 150,110: 0
crop(100, 80, 0, 0): 100x80, differing from imagecrop at 0,0: 0
crop(100, 80, true, true): 100x80, differing from imagecrop at 300,220: 0
crop(100, 80, -10, -20): 100x80, differing from imagecrop at 290,200: 0
crop(100, 100, 350, 250): 50x50, differing from imagecrop at 350,250: 0
crop(500, 400, NULL, NULL): 400x300, differing from imagecrop at 0,0: 0
crop(150, 120, -250, -200): 150x100, differing from imagecrop at 0,0: 0
-- rotate: a quarter turn moves every pixel clockwise
rotate(90): 30x40 (image 30x40), misplaced pixels 0
rotate(-90): 30x40 (image 30x40), misplaced pixels 0
rotate(270): 30x40 (image 30x40), misplaced pixels 0
rotate(180): 40x30 (image 40x30), misplaced pixels 0
rotate(-180): 40x30 (image 40x30), misplaced pixels 0
rotate(0): 40x30 (image 40x30), misplaced pixels 0
rotate(360): 40x30 (image 40x30), misplaced pixels 0
GIF rotate(180): 5x3, true colour true, misplaced pixels 0, saved GIF 5x3
GIF rotate(-180): 5x3, true colour true, misplaced pixels 0, saved GIF 5x3
GIF rotate(540): 5x3, true colour true, misplaced pixels 0, saved GIF 5x3
GIF rotate(90): 3x5, true colour true, misplaced pixels 0, saved GIF 3x5
rotate(45): 495x495, file PNG 495x495, corner alphas [127,127,127,127], centre alpha 0
-- flip: the mirror of plain gd, and back again
flip(11): 400x300, differing from imageflip 0, from the original 104276, twice: differing from the original 0
flip(12): 400x300, differing from imageflip 0, from the original 119200, twice: differing from the original 0
1x30 flip(11): plain copy, differing pixels 0
40x1 flip(12): plain copy, differing pixels 0
