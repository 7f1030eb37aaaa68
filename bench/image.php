<?php
// Qon\Image\Gd resize + sharpen + save of a 2,000 x 1,500 JPEG against the
// same gd calls made in plain PHP.  Each pass decodes, processes and encodes
// the picture, so a pass takes a good fraction of a second: the median of
// a few rounds.
if (!extension_loaded("gd")) {
    // bench/run starts PHP without its ini files; gd is loaded here.
    passthru(implode(" ", array_map("escapeshellarg", [PHP_BINARY, "-n", "-d", "extension=gd",
        "-d", "extension=" . __DIR__ . "/../modules/qon.so", __FILE__])), $status);
    exit($status);
}

function image_bench(string $label, callable $native, callable $php, int $rounds = 21): void
{
    $native();
    $php();
    // The two alternate, so that a busy machine slows both alike.
    $n = $p = [];
    for ($r = 0; $r < $rounds; $r++) {
        $start = hrtime(true);
        $native();
        $n[] = (hrtime(true) - $start) / 1e6;
        $start = hrtime(true);
        $php();
        $p[] = (hrtime(true) - $start) / 1e6;
    }
    sort($n);
    sort($p);
    [$n, $p] = [$n[intdiv($rounds, 2)], $p[intdiv($rounds, 2)]];
    printf("%-34s qon %8.1f ms   php %8.1f ms   %5.2fx plain gd time\n", $label, $n, $p, $n / max($p, 0.001));
}

$dir = sys_get_temp_dir() . "/qon-bench-image-" . getmypid();
@mkdir($dir);
$src = "$dir/src.jpg";
$im = imagecreatetruecolor(2000, 1500);
for ($y = 0; $y < 1500; $y += 10) {
    imagefilledrectangle($im, 0, $y, 1999, $y + 9, (($y * 7) % 256) << 16 | (($y * 3) % 256) << 8 | 128);
}
for ($x = 0; $x < 2000; $x += 50) imageline($im, $x, 0, 1999 - $x, 1499, 0xFFFFFF);
imagejpeg($im, $src, 90);
unset($im);

// What Qon\Image\Gd does for resize(W), sharpen(amount), save(file, q).
function plain_gd(string $src, string $out, int $width, int $amount, int $quality): void
{
    $canvas = function (int $w, int $h) {
        $c = imagecreatetruecolor($w, $h);
        imagealphablending($c, false);
        imagesavealpha($c, true);
        return $c;
    };
    $image = imagecreatefromjpeg($src);
    imagesavealpha($image, true);
    [$w, $h] = [imagesx($image), imagesy($image)];
    $height = intdiv($h * $width, $w);
    if ($width > $w * 0.5 && $height > $h * 0.5) {
        $copy = $canvas($w, $h);
        if (imagecopyresized($copy, $image, 0, 0, 0, 0, $w, $h, $w, $h)) {
            imagedestroy($image);
            $image = $copy;
        }
    }
    $resized = $canvas($width, $height);
    if (imagecopyresampled($resized, $image, 0, 0, 0, 0, $width, $height, $w, $h)) {
        imagedestroy($image);
        $image = $resized;
    }
    $centre = abs((int) ($amount * 0.08 - 18));
    imageconvolution($image, [[-1, -1, -1], [-1, $centre, -1], [-1, -1, -1]], $centre - 8, 0);
    imagejpeg($image, $out, $quality);
    imagedestroy($image);
}

image_bench("resize 1200 + sharpen + save", function () use ($src, $dir) {
    (new Qon\Image\Gd($src))->resize(1200)->sharpen(20)->save("$dir/qon.jpg", 85);
}, function () use ($src, $dir) {
    plain_gd($src, "$dir/php.jpg", 1200, 20, 85);
});
image_bench("resize 400 + sharpen + save", function () use ($src, $dir) {
    (new Qon\Image\Gd($src))->resize(400)->sharpen(20)->save("$dir/qon.jpg", 85);
}, function () use ($src, $dir) {
    plain_gd($src, "$dir/php.jpg", 400, 20, 85);
});
$same = file_get_contents("$dir/qon.jpg") === file_get_contents("$dir/php.jpg");
echo "same bytes: ", $same ? "yes" : "NO", "\n";
array_map("unlink", glob("$dir/*"));
rmdir($dir);
