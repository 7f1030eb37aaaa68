--TEST--
Qon\Filter\Js: appending to `output` honours a typed reference or an unset property bound to it mid-pass
--FILE--
<?php
class Bound extends Qon\Filter\Js {
    public int $n = 5;
    public $how;
    private $done = false;
    function get() {
        if (!$this->done) {
            $this->done = true;
            if ($this->how === "int") $this->output = &$this->n;
            if ($this->how === "unset") unset($this->output);
        }
        return parent::get();
    }
}
foreach ([["int", "var a = 1;"], ["int", "12"], ["unset", "a  =  1"]] as [$how, $js]) {
    $j = new Bound;
    $j->how = $how;
    try {
        $out = $j->sanitize($js);
        var_dump(is_string($out) ? ltrim($out) : $out);
    } catch (TypeError $e) {
        echo get_class($e), ": ", $e->getMessage(), "\n";
    }
    var_dump($j->n);
}
?>
--EXPECT--
TypeError: Cannot assign string to reference held by property Bound::$n of type int
int(5)
int(512)
int(512)
string(3) "a=1"
int(5)
