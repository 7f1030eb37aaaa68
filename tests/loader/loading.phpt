--TEST--
Qon\Loader: loading by longest prefix, global namespace, search order, UTF-8 directories, errors from files
--FILE--
<?php
$root = sys_get_temp_dir() . '/qon-loader-' . md5(__DIR__);
$files = [
    'outer/Models/User.php'   => '<?php namespace App\Models; class User { const FROM = "outer"; }',
    'outer/Models/Post.php'   => '<?php namespace App\Models; class Post { const FROM = "outer"; }',
    'outer/Models/Tag.php'    => '<?php namespace App\Models; class Tag {}',
    'models/User.php'         => '<?php namespace App\Models; class User { const FROM = "models"; }',
    'lib/Widget.php'          => '<?php if (!class_exists("Widget", false)) { class Widget {} } $seen = "file"; echo "Widget.php ran\n";',
    'wrong/Late.php'          => '<?php class Late {} echo "Late.php ran at shutdown\n";',
    'first/Gadget.php/keep'   => '',
    'second/Gadget.php'       => '<?php class Gadget {}',
    'second/App/Foo.php'      => '<?php namespace App; class Foo {}',
    'wrong/Elsewhere.php'     => '<?php class SomethingElse {}',
    'ünïcode/Été/Café.php'    => '<?php namespace Ü\Été; class Café {}',
    'broken/Syntax.php'       => '<?php class Syntax {',
    'broken/Throws.php'       => '<?php throw new RuntimeException("thrown by " . basename(__FILE__));',
];
foreach ($files as $name => $code) {
    @mkdir(dirname("$root/$name"), 0777, true);
    if ($code !== '') file_put_contents("$root/$name", $code);
}

$l = new Qon\Loader(['App' => "$root/outer"]);
$l->addNamespace('App\\Models', "$root/models");
// The longest mapped prefix is tried first; a shorter one serves what it lacks.
var_dump(App\Models\User::FROM, App\Models\Post::FROM);
var_dump($l->loadClass('App\\Models\\Tag') === "$root/outer/Models/Tag.php");
var_dump($l->loadClass('App\\Models\\Missing'), $l->loadClass('App\\Deep\\Er\\Missing'), $l->loadClass('Nope'));

// Names without a backslash use only the global key; the global key never
// serves namespaced names.  Directories are searched in order, and a path
// that is not a loadable file is passed over.
$g = new Qon\Loader;
$g->addNamespace('', "$root/lib")->addNamespace('', "$root/first")->addNamespace('', "$root/second");
$seen = "caller";
var_dump($g->loadClass('Widget') === "$root/lib/Widget.php", $seen);
var_dump($g->loadClass('Widget') === "$root/lib/Widget.php");  // not once-only: the file runs again
var_dump(in_array(realpath("$root/lib/Widget.php"), get_included_files(), true));
var_dump($g->loadClass('Gadget') === "$root/second/Gadget.php", class_exists('Gadget', false));
var_dump($g->loadClass('App\\Foo'), class_exists('App\\Foo', false));

// A file that defines some other class still counts as loaded.
$w = new Qon\Loader(['' => "$root/wrong"]);
var_dump($w->loadClass('Elsewhere') === "$root/wrong/Elsewhere.php", class_exists('SomethingElse', false));

// UTF-8 directory, namespace and class names are used as the bytes given.
$u = new Qon\Loader(['Ü' => "$root/ünïcode/"]);
var_dump(get_class(new Ü\Été\Café));

// Errors raised by a mapped file reach the code that asked for the class.
$b = new Qon\Loader(['' => "$root/broken"]);
foreach (['Syntax', 'Throws'] as $name) {
    try { new $name; } catch (Throwable $e) { echo get_class($e), ": ", $e->getMessage(), "\n"; }
}
// Engine code alone may ask for a class, with no PHP frame in between.
register_shutdown_function('class_exists', 'Late');
--EXPECT--
string(6) "models"
string(5) "outer"
bool(true)
bool(false)
bool(false)
bool(false)
Widget.php ran
bool(true)
string(6) "caller"
Widget.php ran
bool(true)
bool(true)
bool(true)
bool(true)
bool(false)
bool(false)
bool(true)
bool(true)
string(14) "Ü\Été\Café"
ParseError: Unclosed '{'
RuntimeException: thrown by Throws.php
Late.php ran at shutdown
--CLEAN--
<?php
$root = sys_get_temp_dir() . '/qon-loader-' . md5(__DIR__);
$it = new RecursiveIteratorIterator(new RecursiveDirectoryIterator($root, FilesystemIterator::SKIP_DOTS), RecursiveIteratorIterator::CHILD_FIRST);
foreach ($it as $f) { $f->isDir() ? rmdir($f) : unlink($f); }
rmdir($root);
