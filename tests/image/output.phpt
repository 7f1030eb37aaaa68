--TEST--
Qon\Image: save checks the target and clamps the quality, render passes it on unclamped
--EXTENSIONS--
gd
--FILE--
<?php
require __DIR__ . "/../include/image.inc";
new Qon\Di;
$dir = image_dir("output");
$file = fixture($dir, "a.png", 40, 30);

function show(string $call, callable $op): void {
    global $file, $dir;
    $i = new RecordingImage($file);
    try {
        $r = $op($i);
        printf("%s: %s -> %s\n", $call, str_replace($dir, "DIR", $i->last()), var_export($r, true));
    } catch (Qon\Exception $e) {
        printf("%s: %s (%s)\n", $call, str_replace($dir, "DIR", $e->getMessage()), $i->last());
    }
}

echo "-- save: quality from 1 to 100\n";
foreach ([[], [0], [1], [55], [100], [150], [-5]] as $q) {
    show("save(x.png" . ($q ? ", $q[0]" : "") . ")", fn($i) => $i->save("$dir/x.png", ...$q));
}
echo "-- save: the target\n";
show("save()", fn($i) => $i->save());
show("save(null, 50)", fn($i) => $i->save(null, 50));
show("save('')", fn($i) => $i->save(""));
show("save(existing)", fn($i) => $i->save($file));
show("save(new file)", fn($i) => $i->save("$dir/new.jpg"));
chdir($dir);
show("save(relative)", fn($i) => $i->save("rel.gif"));
show("save(missing dir)", fn($i) => $i->save("$dir/missing/x.png"));
show("save(file as dir)", fn($i) => $i->save("$file/x.png"));
class Refusing extends RecordingImage { protected function doSave($file, $quality): bool { return false; } }
var_dump((new Refusing($file))->save("$dir/y.png"));

echo "-- render\n";
show("render()", fn($i) => $i->render());
show("render('png', 150)", fn($i) => $i->render("png", 150));
show("render(null, -3)", fn($i) => $i->render(null, -3));
show("render('JPG', 0)", fn($i) => $i->render("JPG", 0));
?>
--EXPECT--
-- save: quality from 1 to 100
save(x.png): doSave('DIR/x.png', 100) -> true
save(x.png, 0): doSave('DIR/x.png', 1) -> true
save(x.png, 1): doSave('DIR/x.png', 1) -> true
save(x.png, 55): doSave('DIR/x.png', 55) -> true
save(x.png, 100): doSave('DIR/x.png', 100) -> true
save(x.png, 150): doSave('DIR/x.png', 100) -> true
save(x.png, -5): doSave('DIR/x.png', 1) -> true
-- save: the target
save(): doSave('DIR/a.png', 100) -> true
save(null, 50): doSave('DIR/a.png', 50) -> true
save(''): doSave('DIR/a.png', 100) -> true
save(existing): doSave('DIR/a.png', 100) -> true
save(new file): doSave('DIR/new.jpg', 100) -> true
save(relative): doSave('rel.gif', 100) -> true
save(missing dir): Directory must be writable:  (no hook called)
save(file as dir): Directory must be writable: DIR/a.png (no hook called)
bool(false)
-- render
render(): doRender('', 100) -> 'rendered  100'
render('png', 150): doRender('png', 150) -> 'rendered png 150'
render(null, -3): doRender('', -3) -> 'rendered  -3'
render('JPG', 0): doRender('JPG', 0) -> 'rendered JPG 0'
