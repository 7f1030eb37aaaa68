--TEST--
Qon\Loader::loadClass: mapped prefixes tried longest first, runs of backslashes, very long names
--FILE--
<?php
class Files extends Qon\Loader {
    public $log = [];
    public $add = [];
    protected function requireFile($file) {
        $this->log[] = $file;
        // a namespace added while the walk is under way takes part in it
        foreach ($this->add as $prefix => $dir) $this->addNamespace($prefix, $dir);
        $this->add = [];
        return false;
    }
}
$l = new Files(["A" => "a", "A\\B" => "ab", "A\\B\\C" => "abc", "Q" => "q", "A\\\\B" => "doubled"]);
$l->addNamespace("", "global");
$cases = ["A\\B\\C\\D", "A\\\\B\\C", "\\A\\B", "A\\B\\\\C", "Q", "Z\\Y"];
foreach ($cases as $name) {
    $l->log = [];
    var_dump($l->loadClass($name));
    echo $name, ": ", implode(" ", $l->log), "\n";
}
$l = new Files(["A\\B\\C" => "abc", "A" => "a"]);
$l->add = ["A\\B" => "late", "A\\B\\C\\D" => "too-late"];
$l->loadClass("A\\B\\C\\D\\E");
echo implode(" ", $l->log), "\n";

echo "-- a name of 200,000 segments\n";
$l = new Files(["App" => "app"]);
$long = "App\\" . str_repeat("n\\", 200000) . "X";
var_dump($l->loadClass($long), count($l->log), strlen($l->log[0]) === strlen($long) + 4);
?>
--EXPECT--
bool(false)
A\B\C\D: abc/D.php ab/C/D.php a/B/C/D.php
bool(false)
A\\B\C: doubled/C.php
bool(false)
\A\B: global/A/B.php
bool(false)
A\B\\C: a/B//C.php
bool(false)
Q: global/Q.php
bool(false)
Z\Y: 
abc/D/E.php late/C/D/E.php a/B/C/D/E.php
-- a name of 200,000 segments
bool(false)
int(1)
bool(true)
