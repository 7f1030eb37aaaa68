--TEST--
Qon\Image\Gd: damaged, fake and oversized files and absurd sizes give clear errors, never a crash or a hang
--EXTENSIONS--
gd
--SKIPIF--
<?php if (!trim((string) shell_exec("command -v identify"))) die("skip ImageMagick not available");
--FILE--
<?php
require __DIR__ . "/../../include/image.inc";
new Qon\Di;
$dir = image_dir("gd-hostile");
$png = file_get_contents(fixture($dir, "ok.png", 40, 30));
$jpg = file_get_contents(fixture($dir, "ok.jpg", 40, 30));
$gif = file_get_contents(fixture($dir, "ok.gif", 10, 10));

// A PNG whose header declares another size, with a valid checksum.
function png_declaring(string $png, int $w, int $h): string {
    $ihdr = "IHDR" . pack("NN", $w, $h) . substr($png, 24, 5);
    return substr($png, 0, 12) . $ihdr . pack("N", crc32($ihdr)) . substr($png, 33);
}
$files = [
    "truncated.jpg" => substr($jpg, 0, intdiv(strlen($jpg), 3)),
    "truncated.png" => substr($png, 0, 60),
    "huge.png" => png_declaring($png, 60000, 60000),
    "large-truncated.png" => substr(png_declaring($png, 20000, 20000), 0, 200),
    "fake.jpg" => "<?php echo 'not a picture';",
    "empty.png" => "",
    "garbage-after-header.png" => substr($png, 0, 33) . str_repeat("\xAB", 500),
];
foreach ($files as $name => $bytes) file_put_contents("$dir/$name", $bytes);

echo "-- damaged files: constructed from the header, refused when decoded\n";
foreach (array_keys($files) as $name) {
    try {
        $g = new Qon\Image\Gd("$dir/$name");
        echo "$name: ", $g->getWidth(), "x", $g->getHeight(), "; ";
        $g->resize(10);
        echo "resized\n";
    } catch (Qon\Exception $e) {
        echo str_replace($dir, "DIR", $e->getMessage()), "\n";
        if (isset($g)) var_dump(is_string(gd_of($g)));
    }
    unset($g);
}

echo "-- a GIF declaring a screen far larger than its picture\n";
$big = substr($gif, 0, 6) . pack("vv", 65000, 65000) . substr($gif, 10);
file_put_contents("$dir/screen.gif", $big);
$g = new Qon\Image\Gd("$dir/screen.gif");
echo $g->getWidth(), "x", $g->getHeight(), " declared; ";
$g->flip(11);
echo $g->getWidth(), "x", $g->getHeight(), " decoded; ";
$g->resize(5)->save("$dir/screen-out.gif");
echo identify("$dir/screen-out.gif"), "\n";

echo "-- absurd sizes\n";
file_put_contents("$dir/ok.png", $png);
foreach ([
    "resize(30000, 30000, NONE)" => fn($g) => $g->resize(30000, 30000, Qon\Image::NONE),
    "resize(PHP_INT_MAX)" => fn($g) => $g->resize(PHP_INT_MAX),
    "resize(PHP_INT_MIN)" => fn($g) => $g->resize(PHP_INT_MIN),
    "resize(3, PHP_INT_MAX, NONE)" => fn($g) => $g->resize(3, PHP_INT_MAX, Qon\Image::NONE),
    "crop(-1, -1)" => fn($g) => $g->crop(-1, -1),
    "crop(10, 10, PHP_INT_MAX, PHP_INT_MIN)" => fn($g) => $g->crop(10, 10, PHP_INT_MAX, PHP_INT_MIN),
    "reflection(PHP_INT_MAX)" => fn($g) => $g->reflection(PHP_INT_MAX),
    "watermark at PHP_INT_MAX" => fn($g) => $g->watermark(new Qon\Image\Gd("$dir/ok.png"), PHP_INT_MAX, PHP_INT_MAX),
    "watermark at PHP_INT_MIN + 1" => fn($g) => $g->watermark(new Qon\Image\Gd("$dir/ok.png"), PHP_INT_MIN + 1, PHP_INT_MIN + 1),
    "rotate(PHP_INT_MAX)" => fn($g) => $g->rotate(PHP_INT_MAX),
    "doCrop(0, 10, 0, 0)" => fn($g) => call_protected($g, "doCrop", 0, 10, 0, 0),
    "doResize(-4, 10)" => fn($g) => call_protected($g, "doResize", -4, 10),
    "create(PHP_INT_MAX, 1)" => fn($g) => call_protected($g, "create", PHP_INT_MAX, 1),
] as $what => $op) {
    $g = new Qon\Image\Gd("$dir/ok.png");
    try {
        $op($g);
        echo "$what: ", $g->getWidth(), "x", $g->getHeight(), ", picture ", imagesx(gd_of($g)), "x", imagesy(gd_of($g)), "\n";
    } catch (Throwable $e) {
        echo "$what: ", get_class($e), ": ", $e->getMessage(), "; still ", $g->getWidth(), "x", $g->getHeight(), "\n";
    }
}
?>
--EXPECTF--
-- damaged files: constructed from the header, refused when decoded
truncated.jpg: 40x30; 
Warning: imagecreatefromjpeg(): gd-jpeg: JPEG library reports unrecoverable error: Bogus Huffman table definition in %s on line %d

Warning: imagecreatefromjpeg(): "%s/truncated.jpg" is not a valid JPEG file in %s on line %d
Not an image or invalid image: DIR/truncated.jpg
bool(true)
truncated.png: 40x30; 
Warning: imagecreatefrompng(): gd-png: fatal libpng error: Read Error: truncated data
 in %s on line %d

Warning: imagecreatefrompng(): gd-png error: setjmp returns error condition 1
 in %s on line %d

Warning: imagecreatefrompng(): "%s/truncated.png" is not a valid PNG file in %s on line %d
Not an image or invalid image: DIR/truncated.png
bool(true)
huge.png: 60000x60000; 
Warning: imagecreatefrompng(): product of memory allocation multiplication would exceed INT_MAX, failing operation gracefully
 in %s on line %d

Warning: imagecreatefrompng(): gd-png error: cannot allocate gdImage struct
 in %s on line %d

Warning: imagecreatefrompng(): "%s/huge.png" is not a valid PNG file in %s on line %d
Not an image or invalid image: DIR/huge.png
bool(true)
large-truncated.png: 20000x20000; 
Warning: imagecreatefrompng(): gd-png: fatal libpng error: Not enough image data
 in %s on line %d

Warning: imagecreatefrompng(): gd-png error: setjmp returns error condition 3
 in %s on line %d

Warning: imagecreatefrompng(): "%s/large-truncated.png" is not a valid PNG file in %s on line %d
Not an image or invalid image: DIR/large-truncated.png
bool(true)
Not an image or invalid image: DIR/fake.jpg

Notice: getimagesize(): Error reading from %s/empty.png! in %s on line %d
Not an image or invalid image: DIR/empty.png
garbage-after-header.png: 40x30; 
Warning: imagecreatefrompng(): gd-png: fatal libpng error: PNG unsigned integer out of range
 in %s on line %d

Warning: imagecreatefrompng(): gd-png error: setjmp returns error condition 1
 in %s on line %d

Warning: imagecreatefrompng(): "%s/garbage-after-header.png" is not a valid PNG file in %s on line %d
Not an image or invalid image: DIR/garbage-after-header.png
bool(true)
-- a GIF declaring a screen far larger than its picture
65000x65000 declared; 10x10 decoded; GIF 5x5
-- absurd sizes
resize(30000, 30000, NONE): Qon\Exception: Image size 30000x30000 is too large; still 40x30
resize(PHP_INT_MAX): Qon\Exception: Image size 9223372036854775807x230584300921369408 is too large; still 40x30
resize(PHP_INT_MIN): 1x1, picture 1x1
resize(3, PHP_INT_MAX, NONE): Qon\Exception: Image size 3x9223372036854775807 is too large; still 40x30
crop(-1, -1): Qon\Exception: The crop area is empty or lies outside the image; still 40x30
crop(10, 10, PHP_INT_MAX, PHP_INT_MIN): Qon\Exception: The crop area is empty or lies outside the image; still 40x30
reflection(PHP_INT_MAX): 40x60, picture 40x60
watermark at PHP_INT_MAX: 40x30, picture 40x30
watermark at PHP_INT_MIN + 1: 40x30, picture 40x30
rotate(PHP_INT_MAX): 44x35, picture 44x35
doCrop(0, 10, 0, 0): ValueError: imagecreatetruecolor(): Argument #1 ($width) must be greater than 0; still 40x30
doResize(-4, 10): ValueError: imagecreatetruecolor(): Argument #1 ($width) must be greater than 0; still 40x30
create(PHP_INT_MAX, 1): Qon\Exception: Image size 9223372036854775807x1 is too large; still 40x30
