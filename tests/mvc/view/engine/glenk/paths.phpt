--TEST--
Qon\Mvc\View\Engine\Glenk::compile: the compiled path from compileDir, trimPath and the template's real folder
--FILE--
<?php
require __DIR__ . "/../../../../include/views.inc";
$dir = view_tree(["views/index/index.glenk" => "x", "views/page.html" => "y", "link/" => ""]);
$real = realpath($dir);
symlink("$real/views", "$real/link/v");
$view = new Qon\Mvc\View;
$cases = [
    "no options" => [[], "views/index/index.glenk"],
    "compileDir, slashes trimmed" => [["compileDir" => "$real/c///", "compile" => 0], "views/index/index.glenk"],
    "trimPath" => [["compileDir" => "$real/c", "trimPath" => $real, "compile" => 0], "views/index/index.glenk"],
    "trimPath list" => [["compileDir" => "$real/c", "trimPath" => [$real, "/index"], "compile" => 0], "views/index/index.glenk"],
    "other suffix kept" => [["compile" => 0], "views/page.html"],
    "through a link" => [["compileDir" => "$real/c", "trimPath" => $real, "compile" => 0], "link/v/index/index.glenk"],
    "options object" => [new Qon\Config(["compileDir" => "$real/c", "trimPath" => $real, "compile" => 0]), "views/page.html"],
];
foreach ($cases as $name => [$options, $file]) {
    $e = new Qon\Mvc\View\Engine\Glenk($view, null, is_array($options) ? $options : []);
    if (!is_array($options)) $e->setOptions($options);
    echo str_pad($name, 28), str_replace($real, "DIR", $e->compile($dir . $file)), "\n";
}
// The same folder spelt in other ways, and the same again once PHP has
// resolved it (answered from the realpath cache): one compiled path.
chdir($real);
$e = new Qon\Mvc\View\Engine\Glenk($view, null, ["compileDir" => "$real/c", "trimPath" => $real, "compile" => 0]);
foreach (["$real/views/index/index.glenk", "$real/views/./index/index.glenk", "$real//views/index//index.glenk",
          "$real/views/index/../index/index.glenk", "views/index/index.glenk", "$real/link/v/./index/index.glenk"] as $p) {
    $first = $e->compile($p);
    $again = $e->compile($p);
    echo str_pad(str_replace($real, "DIR", $p), 40), $first === $again ? str_replace($real, "DIR", $first) : "differs: $first / $again", "\n";
}
// A folder link pointed elsewhere (PHP's unlink clears its realpath cache).
mkdir("$real/other");
unlink("$real/link/v");
symlink("$real/other", "$real/link/v");
echo "relinked                                ", str_replace($real, "DIR", $e->compile("$real/link/v/index.glenk")), "\n";
// A folder that does not resolve: an error, and nothing is written.
$e = new Qon\Mvc\View\Engine\Glenk($view, null, ["compileDir" => "$real/c2"]);
try {
    $e->compile("$real/missing/index.glenk");
} catch (Qon\Exception $x) {
    echo str_replace($real, "DIR", $x->getMessage()), "\n";
}
var_dump(file_exists("$real/c2"));
foreach ([[1], new stdClass] as $bad) {
    try { $e->compile($bad); } catch (Throwable $x) { echo get_class($x), ": ", $x->getMessage(), "\n"; }
}
?>
--EXPECT--
no options                  DIR/views/index/index.phtml
compileDir, slashes trimmed DIR/cDIR/views/index/index.phtml
trimPath                    DIR/c/views/index/index.phtml
trimPath list               DIR/c/views/index.phtml
other suffix kept           DIR/views/page.html.phtml
through a link              DIR/c/views/index/index.phtml
options object              DIR/c/views/page.html.phtml
DIR/views/index/index.glenk             DIR/c/views/index/index.phtml
DIR/views/./index/index.glenk           DIR/c/views/index/index.phtml
DIR//views/index//index.glenk           DIR/c/views/index/index.phtml
DIR/views/index/../index/index.glenk    DIR/c/views/index/index.phtml
views/index/index.glenk                 DIR/c/views/index/index.phtml
DIR/link/v/./index/index.glenk          DIR/c/views/index/index.phtml
relinked                                DIR/c/other/index.phtml
Template directory of 'DIR/missing/index.glenk' can't be resolved
bool(false)
InvalidArgumentException: Parameter 'path' must be of the type string
InvalidArgumentException: Parameter 'path' must be of the type string
